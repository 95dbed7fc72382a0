#!/usr/bin/env bash
# Installs what is missing, builds the release game and starts it with the arguments given (./run.sh --mission 1 5).
# Without a display it runs headless; with no arguments there, the demo: the AI player plays level 1 of
# environment 1, on a store of its own so the player's saves stay as they are.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps
cmake --preset release >/dev/null
cmake --build --preset release
if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ] || [ "${TPS_HEADLESS:-}" = 1 ]; then
  if [ $# -gt 0 ]; then
    exec build/release/tps --headless "$@"
  fi
  demo_data="${TMPDIR:-/tmp}/tps-autoplay-demo"
  rm -rf "$demo_data"
  echo "run.sh: no display; headless demo: the AI player plays environment 1, level 1" \
    "(tps --headless --autoplay solo --env 1 --level 1, saves in $demo_data)"
  exec build/release/tps --headless --autoplay solo --env 1 --level 1 --data-dir "$demo_data"
fi
exec build/release/tps "$@"
