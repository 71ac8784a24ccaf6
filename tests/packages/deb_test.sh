#!/bin/sh
# The Debian package installed for real on this machine: both programs work
# from /usr/bin, the window opens, the desktop entry is valid; removed, it
# leaves nothing of itself.
#   deb_test.sh calvetor_<version>_amd64.deb <version> <samples folder>
set -eu
deb=$1
version=$2
samples=$3
sudo=""
[ "$(id -u)" = 0 ] || sudo=sudo
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "deb_test: $*" >&2; exit 1; }

files=$(dpkg-deb -c "$deb" | awk '{print $6}' | sed 's#^\./#/#' | grep -v '/$')
[ -n "$files" ] || fail "empty package"

$sudo dpkg -i "$deb" || $sudo env DEBIAN_FRONTEND=noninteractive \
  apt-get install -f -y -qq --no-install-recommends
dpkg-query -W -f='${Status}' calvetor | grep -q "install ok installed" ||
  fail "not installed"

[ "$(/usr/bin/calvetor-cli --version)" = "calvetor-cli $version" ] ||
  fail "wrong version: $(/usr/bin/calvetor-cli --version)"
/usr/bin/calvetor-cli merge "$samples/origem.txt" "$samples/secundario.txt" \
  "$work/Agrupado.txt" >"$work/summary.txt" || fail "merge failed"
/usr/bin/calvetor-cli remove-51 "$work/Agrupado.txt" >/dev/null ||
  fail "remove-51 failed"
[ -s "$work/Agrupado Sem Registro 51.txt" ] || fail "no copy without type 51"

desktop-file-validate /usr/share/applications/calvetor.desktop
for size in 16 32 48 64 128 256; do
  [ -s "/usr/share/icons/hicolor/${size}x${size}/apps/calvetor.png" ] ||
    fail "no ${size}x${size} icon"
done
# The manual page as a reader sees it: in Portuguese, every accented letter
# whole, and a section for each command the program's help lists.
LC_ALL=C.UTF-8 MANWIDTH=80 man -l /usr/share/man/man1/calvetor-cli.1.gz \
  >"$work/page.txt" 2>"$work/page.err" || fail "manual page: $(cat "$work/page.err")"
grep -q "^NOME" "$work/page.txt" || fail "manual page: no NOME"
grep -q "^OPÇÕES" "$work/page.txt" || fail "manual page: no OPÇÕES"
grep -qx " *calvetor-cli - agrupa dois arquivos SINTEGRA em um só" "$work/page.txt" ||
  fail "manual page: the name garbled"
grep -n "[[:alpha:]]?\|?[[:alpha:]]" "$work/page.txt" &&
  fail "manual page: accented letters garbled"
grep -q "calvetor-cli $version  *[a-zç]* de [0-9]\{4\} " "$work/page.txt" ||
  fail "manual page: no date in Portuguese: $(tail -n 1 "$work/page.txt")"
commands=$(/usr/bin/calvetor-cli --help |
  sed -n '/^Comandos:/,/^$/s/^  \([^ ]*\) .*/\1/p')
[ -n "$commands" ] || fail "no commands in calvetor-cli --help"
for command in $commands; do
  grep -qix "COMANDO $command" "$work/page.txt" ||
    fail "manual page: no section for $command"
  /usr/bin/calvetor-cli "$command" --help | sed -n 1p >"$work/first.txt"
  tr -s ' \n' '  ' <"$work/page.txt" |
    grep -qF "$(tr -s ' \n' '  ' <"$work/first.txt" | sed 's/ $//')" ||
    fail "manual page: $command's help not in it"
done
[ -s /usr/share/doc/calvetor/copyright ] || fail "no copyright file"
for file in manual.html window.png report.png; do
  [ -s "/usr/share/doc/calvetor/$file" ] || fail "no $file of the manual"
done
grep -q "E06" /usr/share/doc/calvetor/manual.html ||
  fail "the manual without the rules"

# The window opens on a display: its title shows up there.
mkdir -m 700 "$work/runtime"
XDG_RUNTIME_DIR="$work/runtime" xvfb-run -a sh -c '
  /usr/bin/calvetor & window=$!
  xdotool search --sync --onlyvisible --name "MENU PRINCIPAL" >/dev/null &
  search=$!
  ( sleep 60; kill $search 2>/dev/null ) >/dev/null 2>&1 &
  timer=$!
  wait $search; found=$?
  kill $timer $window 2>/dev/null; wait $window 2>/dev/null
  exit $found' || fail "the window did not open"

$sudo dpkg --purge calvetor
dpkg-query -W -f='${Status}' calvetor 2>/dev/null | grep -q "install ok" &&
  fail "still installed"
for file in $files; do
  [ ! -e "$file" ] || fail "left behind: $file"
done
echo "deb_test: $deb installed, used and removed"
