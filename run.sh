#!/usr/bin/env bash
# Installs what is missing, builds the release game and starts it with the arguments given (./run.sh --mission 1 5).
# Without a display it runs headless; with no arguments there, the demo: the AI player plays level 1 of
# environment 1, on a store of its own so the player's saves stay as they are.
# ./run.sh --web [PORT]: builds the game for the browser (docs/web.md) and serves it on 127.0.0.1.
set -euo pipefail
cd "$(dirname "$0")"
if [ "${1:-}" = --web ]; then
  port=${2:-8080}
  TPS_PRESET=web scripts/install-deps
  # The page packs the clips and pictures the native build's tools make.
  cmake --preset release >/dev/null
  cmake --build --preset release --target sounds web_clips sprites
  cmake --preset web >/dev/null
  cmake --build --preset web --target tps
  echo "run.sh: the game is at http://127.0.0.1:$port/tps.html (Ctrl+C stops the server)"
  exec python3 -m http.server "$port" --bind 127.0.0.1 --directory build/web/page
fi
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
