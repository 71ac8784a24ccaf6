#!/bin/sh
# Runs the Windows build's tests under Wine, all of it on one virtual display
# (run it inside xvfb-run): Wine's desktop then starts with that display and
# its size, as the window's tests need.
#   run_under_wine.sh <build folder> <parallel jobs>
set -u
build=$1
jobs=$2
# One server for the whole run: left to exit between the many short test
# programs, it can drop a program that connects as it goes. The prefix's
# own services start with it, away from the tests' output.
wineboot --init >/dev/null 2>&1 || true
wineserver -k >/dev/null 2>&1 || true
wineserver -p
wineboot >/dev/null 2>&1 || true
# There is no window manager on the virtual display: Wine places its windows
# itself instead of waiting for one.
wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null 2>&1
ctest --test-dir "$build" --output-on-failure -j "$jobs"
status=$?
wineserver -k
exit $status
