#!/bin/sh
# The portable copy unpacked as a user would, and its command line run
# under Wine from there.
#   portable_zip_test.sh Calvetor-<version>-portable.zip <version> <samples>
set -eu
zip=$1
version=$2
samples=$3
work=$(mktemp -d)
trap 'WINEPREFIX="$work/prefix" wineserver -k 2>/dev/null || true; rm -rf "$work"' EXIT
fail() { echo "portable_zip_test: $*" >&2; exit 1; }
export WINEPREFIX="$work/prefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="

(cd "$work" && cmake -E tar xf "$zip")
copy="$work/Calvetor-$version-portable"
for file in calvetor.exe calvetor-cli.exe LEIA-ME.txt manual.html window.png \
    report.png; do
  [ -s "$copy/$file" ] || fail "no $file"
done
[ "$(ls "$copy" | wc -l)" = 6 ] || fail "more than the six files: $(ls "$copy")"
grep -q "E06" "$copy/manual.html" || fail "manual.html without the rules"
grep -q "manual.html" "$copy/LEIA-ME.txt" || fail "LEIA-ME.txt does not name the manual"
head -c 3 "$copy/LEIA-ME.txt" | od -An -tx1 | grep -q "ef bb bf" ||
  fail "LEIA-ME.txt not marked UTF-8"
grep -q "$(printf '\r')$" "$copy/LEIA-ME.txt" || fail "LEIA-ME.txt without CR LF"

wineboot --init >/dev/null 2>&1 || true
[ "$(wine "$copy/calvetor-cli.exe" --version | tr -d '\r')" = "calvetor-cli $version" ] ||
  fail "wrong version"
cp "$samples/origem.txt" "$samples/secundario.txt" "$work/"
wine "$copy/calvetor-cli.exe" merge "$work/origem.txt" "$work/secundario.txt" \
  "$work/Agrupado.txt" >/dev/null || fail "merge failed"
[ -s "$work/Agrupado.txt" ] || fail "no merged file"
echo "portable_zip_test: $zip unpacked and run"
