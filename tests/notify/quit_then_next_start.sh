#!/bin/sh
# Under dbus-run-session. First run, in a window with no notification service: the quit schedules the
# reminders (test mode: due 10-15 s later) and they are kept. Second run, a minute later, with the stub
# service up: the first reminder due is shown at the start, with its title, text and icon.
set -eu
. "$(dirname "$0")/stub.sh"
stub=$1 game=$2 assets=$3 scripts=$4 data=$5
command -v xvfb-run >/dev/null || { echo 'xvfb-run is not installed; skipped'; exit 77; }
rm -rf "$data" && mkdir -p "$data"
first="$data/first.log"
xvfb-run -a -s '-screen 0 1280x720x24' "$game" --assets "$assets" --data-dir "$data" \
  --now 2026-12-24T10:00:00 --script "$scripts/quit_schedules.scn" >"$first" 2>&1 || { cat "$first"; exit 1; }
cat "$first"
grep -q "notify: no desktop notification service" "$first"
grep -q "notify: schedule 8 Your squad is waiting" "$first"
grep -q "notify: schedule Friday Urban Strike Force" "$first"
test -s "$data/notifications.db"

out="$data/notify.txt"
start_stub "$stub" "$out"
"$game" --headless --assets "$assets" --data-dir "$data" --now 2026-12-24T10:01:00 --script "$scripts/next_start.scn"
wait
cat "$out"
grep -qx "title=Your squad is waiting" "$out"
grep -qx "text=The streets are quiet without you, soldier $(printf '\360\237\224\253')" "$out"
grep -q "^icon=.*icon_0" "$out"
