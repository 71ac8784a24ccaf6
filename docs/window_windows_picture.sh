#!/bin/sh
# Remakes docs/window-windows.png: calvetor.exe under Wine on a virtual
# display, in a Wine desktop that draws the title bar, filled in by keys as
# a user fills it. Needs `make windows`, xvfb, xdotool and ImageMagick.
#   xvfb-run -a -s "-screen 0 780x600x24" sh docs/window_windows_picture.sh
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
export WINEPREFIX="$root/build-windows/wineprefix-picture" WINEDEBUG=-all \
       WINEDLLOVERRIDES="mscoree,mshtml="
months="$WINEPREFIX/drive_c/sintegra/2020-10"
mkdir -p "$months"
cp "$root/samples/origem.txt" "$months/loja1.txt"
cp "$root/samples/secundario.txt" "$months/loja2.txt"
wine explorer /desktop=Calvetor,780x600 "$root/build-windows/src/calvetor.exe" &
sleep 15
# The first "Procurar" has the focus: Space opens its dialog.
for path in 'C:\sintegra\2020-10\loja1.txt' 'C:\sintegra\2020-10\loja2.txt'; do
  xdotool key space; sleep 4
  xdotool type --delay 30 "$path"; xdotool key Return; sleep 3
  xdotool key Tab
done
xdotool key Tab; sleep 1
xdotool type --delay 30 "Agrupado"; sleep 2
import -window root -crop 724x546+28+27 +repage "$root/docs/window-windows.png"
wineserver -k
