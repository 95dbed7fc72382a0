#!/usr/bin/env bash
# Installs what is missing, builds the release game and starts it. Without a display it runs the headless demo.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps
cmake --preset release >/dev/null
cmake --build --preset release
if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ] || [ "${TPS_HEADLESS:-}" = 1 ]; then
  # The arena plays itself headless; anything else runs the demo.
  for arg in "$@"; do [ "$arg" = --arena ] && exec build/release/tps --headless "$@"; done
  exec build/release/tps --headless --demo "$@"
fi
exec build/release/tps "$@"
