# Sourced by the notification tests: start_stub STUB FILE starts the stand-in notification service,
# which records the first Notify call in FILE, and returns once it owns its bus name.
start_stub() {
  "$1" "$2" &
  i=0
  while [ ! -e "$2.ready" ] && [ $i -lt 100 ]; do sleep 0.1; i=$((i + 1)); done
}
