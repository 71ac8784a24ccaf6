#!/bin/sh
# Runs the Windows build's tests under Wine, all of it on one virtual display
# (run it inside xvfb-run): Wine's desktop then starts with that display and
# its size, as the window's tests need.
#   run_under_wine.sh <build folder> <parallel jobs>
set -u
build=$1
jobs=$2
# The prefix is made first, and waited for to the end of its last process:
# a prefix cut short leaves Wine unable to load even kernel32.dll. One that
# does not answer is made again from nothing; what its making printed is
# shown when it never comes right.
prefix_works() {
  wine cmd /c exit 0 >/dev/null 2>&1
}
log="$build/wineboot.log"
made=no
for try in 1 2 3; do
  wineboot --init >"$log" 2>&1
  wineserver -w >/dev/null 2>&1
  if prefix_works; then
    made=yes
    break
  fi
  echo "O prefixo do Wine não respondeu (tentativa $try); refeito do zero." >&2
  wineserver -k >/dev/null 2>&1 || true
  wineserver -w >/dev/null 2>&1 || true
  rm -rf "${WINEPREFIX:?}"
done
if [ "$made" != yes ]; then
  cat "$log" >&2
  exit 1
fi
wineserver -w >/dev/null 2>&1 || true
# One server for the whole run: left to exit between the many short test
# programs, it can drop a program that connects as it goes. The prefix's
# own services start with it, away from the tests' output.
wineserver -p
wineboot >/dev/null 2>&1 || true
# There is no window manager on the virtual display: Wine places its windows
# itself instead of waiting for one.
wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null 2>&1
# A test program that Wine fails to start ends at once with no output of
# its own; it gets one more start, and a test that fails fails twice.
ctest --test-dir "$build" --output-on-failure -j "$jobs" --repeat until-pass:2
status=$?
wineserver -k
exit $status
