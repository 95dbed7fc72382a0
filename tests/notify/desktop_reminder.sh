#!/bin/sh
# Under dbus-run-session: the stub serves org.freedesktop.Notifications, the game shows a reminder,
# and the stub's record of the Notify call has the reminder's title, text and icon.
set -eu
. "$(dirname "$0")/stub.sh"
stub=$1 game=$2 assets=$3 script=$4 data=$5
rm -rf "$data" && mkdir -p "$data"
out="$data/notify.txt"
start_stub "$stub" "$out"
"$game" --headless --assets "$assets" --data-dir "$data" --now 2026-12-24T10:00:00 --script "$script"
wait
cat "$out"
grep -qx "title=Urban Strike Force" "$out"
grep -qx "text=Weekend battles are on: squad up and take the city back!" "$out"
grep -q "^icon=.*icon_0" "$out"
