#!/bin/sh
# Under dbus-run-session: the stub serves org.freedesktop.Notifications, and the unit test minimises the
# game's window (under xvfb-run) until a reminder due a second later has been shown.
set -eu
. "$(dirname "$0")/stub.sh"
stub=$1 tests=$2 data=$3
command -v xvfb-run >/dev/null || { echo 'xvfb-run is not installed; skipped'; exit 77; }
rm -rf "$data" && mkdir -p "$data"
out="$data/notify.txt"
start_stub "$stub" "$out"
xvfb-run -a -s '-screen 0 1280x720x24' "$tests" --gtest_filter='MinimisedReminder.*'
wait
cat "$out"
grep -qx "title=Back to the front" "$out"
grep -qx "text=Your squad is waiting" "$out"
