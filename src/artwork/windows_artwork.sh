#!/bin/sh
# Makes the Windows program's icon and banner from the artwork the Qt window
# shows, so that both windows carry one picture:
#   icon.ico    two 32 x 32 images, 16 and 256 colours, binary transparency
#   banner.bmp  448 x 77, 24 bits per pixel
# Needs ImageMagick and icoutils; run it after redrawing the PNG files:
#   sh src/artwork/windows_artwork.sh
set -eu
cd "$(dirname "$0")"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
convert icon.png -channel A -threshold 50% +channel -dither None -colors 16 \
  "PNG8:$work/icon16.png"
convert icon.png -channel A -threshold 50% +channel -colors 256 \
  "PNG8:$work/icon256.png"
icotool -c -o icon.ico -b 4 "$work/icon16.png" -b 8 "$work/icon256.png"
convert banner.png -type TrueColor BMP3:banner.bmp
