#!/bin/sh
# The installer run silently under Wine in a throwaway prefix, as an office
# deploys it by script: over an older version, with and without its
# switches, then uninstalled.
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
fail() { printf 'windows_installer_test: %s\n' "$*" >&2; exit 1; }
# No menu entries of the installed program on this machine's desktop.
export WINEPREFIX="$work/prefix" WINEDEBUG=-all \
  WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
wineboot --init >/dev/null 2>&1 || true
wineserver -w

unix_folder() { winepath -u "$(wine cmd /c echo "%$1%" | tr -d '\r')"; }
programs="$(unix_folder LOCALAPPDATA)/Programs/Calvetor"
start_menu="$(unix_folder APPDATA)/Microsoft/Windows/Start Menu/Programs/Calvetor.lnk"
desktop="$(unix_folder USERPROFILE)/Desktop/Calvetor.lnk"
# Wine links the prefix's desktop to this machine's home: a folder of the
# prefix instead, so that a shortcut left by a failed run stays in it.
if [ -L "$(dirname "$desktop")" ]; then
  rm "$(dirname "$desktop")" && mkdir "$(dirname "$desktop")"
fi
uninstall_key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Calvetor'
settings_key='HKCU\Software\Calvetor\Calvetor\dialogs'
registered() { wine reg query "$uninstall_key" /v "$1" 2>/dev/null | tr -d '\r'; }
run() { wine "$@"; wineserver -w; }
user_path() {
  wine reg query 'HKCU\Environment' /v Path 2>/dev/null | tr -d '\r' |
    sed -n 's/^ *Path  *REG_[A-Z_]*SZ  *//p'
}
on_path() { user_path | tr ';' '\n' | grep -qixF "$windows_programs"; }

# The user's settings, which an uninstall keeps unless asked, and PATH,
# whose other entries stay as they are.
wine reg add "$settings_key" /v initialFolder /d 'C:\sintegra' /f >/dev/null
their_path='C:\ferramentas;%USERPROFILE%\bin'
wine reg add 'HKCU\Environment' /v Path /t REG_EXPAND_SZ /d "$their_path" /f >/dev/null

run "$older" /S
registered DisplayVersion | grep -q "0\.9" || fail "the older version did not install"

run "$setup" /S
for file in calvetor.exe calvetor-cli.exe Desinstalar.exe manual.html \
    window.png report.png; do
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
windows_programs=$(winepath -w "$programs" | tr -d '\r')
! on_path || fail "on PATH without /PATH: $(user_path)"
[ "$(user_path)" = "$their_path" ] || fail "PATH changed without /PATH: $(user_path)"

cp "$samples/origem.txt" "$samples/secundario.txt" "$work/"
wine "$programs/calvetor-cli.exe" merge "$work/origem.txt" \
  "$work/secundario.txt" "$work/Agrupado.txt" >/dev/null || fail "merge failed"
[ -s "$work/Agrupado.txt" ] || fail "no merged file"

run "$setup" /S /ATALHO /PATH
[ -f "$desktop" ] || fail "no desktop shortcut with /ATALHO"
on_path || fail "not on PATH with /PATH: $(user_path)"
[ "$(user_path)" = "$their_path;$windows_programs" ] ||
  fail "PATH with /PATH: $(user_path)"
# A new command prompt finds it by name.
[ "$(wine cmd /c calvetor-cli --version | tr -d '\r')" = "calvetor-cli $version" ] ||
  fail "calvetor-cli not found on PATH"
# An upgrade keeps it there, once.
run "$setup" /S
[ "$(user_path)" = "$their_path;$windows_programs" ] ||
  fail "PATH after an upgrade: $(user_path)"

run "$programs/Desinstalar.exe" /S
[ ! -e "$programs" ] || fail "left behind: $(ls "$programs")"
[ ! -e "$start_menu" ] || fail "Start-menu entry left behind"
[ ! -e "$desktop" ] || fail "desktop shortcut left behind"
wine reg query "$uninstall_key" >/dev/null 2>&1 && fail "registration left behind"
wine reg query "$settings_key" /v initialFolder >/dev/null 2>&1 ||
  fail "the user's settings were removed unasked"
[ "$(user_path)" = "$their_path" ] || fail "PATH after uninstalling: $(user_path)"

run "$setup" /S
run "$programs/Desinstalar.exe" /S /CONFIGURACOES
wine reg query 'HKCU\Software\Calvetor' >/dev/null 2>&1 &&
  fail "settings kept although asked to remove them"
echo "windows_installer_test: $setup installed, upgraded and removed"
