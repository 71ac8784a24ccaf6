#!/bin/sh
# The installer run silently under Wine in a throwaway prefix, as an office
# deploys it by script: over an older version, then uninstalled.
#   windows_installer_test.sh Calvetor-<version>-setup.exe <version> \
#     <samples> <older setup.exe>
set -eu
[ -z "${TRACE:-}" ] || set -x
setup=$1
version=$2
samples=$3
older=$4
work=$(mktemp -d)
trap 'WINEPREFIX="$work/prefix" wineserver -k 2>/dev/null || true; rm -rf "$work"' EXIT
fail() { echo "windows_installer_test: $*" >&2; exit 1; }
export WINEPREFIX="$work/prefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
wineboot --init >/dev/null 2>&1 || true
wineserver -w

unix_folder() { winepath -u "$(wine cmd /c echo "%$1%" | tr -d '\r')"; }
programs="$(unix_folder LOCALAPPDATA)/Programs/Calvetor"
start_menu="$(unix_folder APPDATA)/Microsoft/Windows/Start Menu/Programs/Calvetor.lnk"
desktop="$(unix_folder USERPROFILE)/Desktop/Calvetor.lnk"
uninstall_key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Calvetor'
settings_key='HKCU\Software\Calvetor\Calvetor\dialogs'
registered() { wine reg query "$uninstall_key" /v "$1" 2>/dev/null | tr -d '\r'; }
run() { wine "$@"; wineserver -w; }

# The user's settings, which an uninstall keeps unless asked.
wine reg add "$settings_key" /v initialFolder /d 'C:\sintegra' /f >/dev/null

run "$older" /S
registered DisplayVersion | grep -q "0\.9" || fail "the older version did not install"

run "$setup" /S
for file in calvetor.exe calvetor-cli.exe Desinstalar.exe; do
  [ -s "$programs/$file" ] || fail "no $file in $programs"
done
[ "$(wine "$programs/calvetor-cli.exe" --version | tr -d '\r')" = "calvetor-cli $version" ] ||
  fail "wrong version installed"
registered DisplayVersion | grep -q "$version" || fail "not upgraded in the registration"
registered DisplayName | grep -q "Calvetor" || fail "no uninstall registration"
registered QuietUninstallString | grep -q "Desinstalar.exe\" /S" ||
  fail "no silent uninstall registered"
[ -f "$start_menu" ] || fail "no Start-menu entry"
[ ! -e "$desktop" ] || fail "a desktop shortcut nobody asked for"

cp "$samples/origem.txt" "$samples/secundario.txt" "$work/"
wine "$programs/calvetor-cli.exe" merge "$work/origem.txt" \
  "$work/secundario.txt" "$work/Agrupado.txt" >/dev/null || fail "merge failed"
[ -s "$work/Agrupado.txt" ] || fail "no merged file"

run "$setup" /S /ATALHO
[ -f "$desktop" ] || fail "no desktop shortcut with /ATALHO"

run "$programs/Desinstalar.exe" /S
[ ! -e "$programs" ] || fail "left behind: $(ls "$programs")"
[ ! -e "$start_menu" ] || fail "Start-menu entry left behind"
[ ! -e "$desktop" ] || fail "desktop shortcut left behind"
wine reg query "$uninstall_key" >/dev/null 2>&1 && fail "registration left behind"
wine reg query "$settings_key" /v initialFolder >/dev/null 2>&1 ||
  fail "the user's settings were removed unasked"

run "$setup" /S
run "$programs/Desinstalar.exe" /S /CONFIGURACOES
wine reg query 'HKCU\Software\Calvetor' >/dev/null 2>&1 &&
  fail "settings kept although asked to remove them"
echo "windows_installer_test: $setup installed, upgraded and removed"
