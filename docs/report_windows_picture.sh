#!/bin/sh
# Remakes docs/report-windows.png: the report window of a file with several
# kinds of findings, its CFOP row chosen, as the Windows build's test of the
# line view draws it under Wine on a virtual display. Needs the test program
# (cmake --build build-windows --target win32_window_tests), xvfb and
# python3.
#   sh docs/report_windows_picture.sh
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build-windows"
export WINEPREFIX="$build/wineprefix" WINEDEBUG=-all \
       WINEDLLOVERRIDES="mscoree,mshtml="
bmp="$build/report-windows.bmp"
rm -f "$bmp"
# Wine's drive Z: is the root; winepath would start Wine off the display.
CALVETOR_REPORT_PICTURE="Z:$(printf '%s' "$bmp" | tr / '\\')" xvfb-run -a \
  -s "-screen 0 1920x1200x24" sh -c \
  "wine '$build/tests/win32_window_tests.exe' \
     --gtest_filter='Win32ReportPicture.*'; wineserver -k"
# A 24-bit BMP, rows from the top, as the test writes it, into a PNG.
python3 - "$bmp" "$root/docs/report-windows.png" <<'PY'
import struct, sys, zlib
data = open(sys.argv[1], "rb").read()
offset, = struct.unpack_from("<I", data, 10)
width, height = struct.unpack_from("<ii", data, 18)
height = abs(height)
stride = (width * 3 + 3) // 4 * 4
rows = b""
for y in range(height):
    row = data[offset + y * stride: offset + y * stride + width * 3]
    rgb = bytearray(row)
    rgb[0::3], rgb[2::3] = row[2::3], row[0::3]
    rows += b"\0" + bytes(rgb)
def chunk(kind, body):
    return (struct.pack(">I", len(body)) + kind + body +
            struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF))
png = (b"\x89PNG\r\n\x1a\n" +
       chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)) +
       chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b""))
open(sys.argv[2], "wb").write(png)
PY
