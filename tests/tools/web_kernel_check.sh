#!/bin/sh
# The web build of the engine kernel (the `web` preset, docs/web.md): builds it with Emscripten, then runs
# under node the engine's lifecycle scenario on the test scenes and a saved-settings round trip over two
# starts. Exit 77 (skipped) when Emscripten or node is missing.
# web_kernel_check.sh SOURCE_DIR DATA_DIR
set -eu
src=$1
data=$2
for tool in emcc node; do
  if ! command -v "$tool" >/dev/null; then
    echo "web kernel: $tool is not installed (TPS_PRESET=web scripts/install-deps installs it); skipped"
    exit 77
  fi
done
cd "$src"
log=$(mktemp)
trap 'rm -f "$log"' EXIT
if ! { cmake --preset web && cmake --build --preset web --target tps_web_kernel -j 4; } >"$log" 2>&1; then
  tail -40 "$log"
  echo "web kernel: the web build failed"
  exit 1
fi
wasm=build/web/tps_web_kernel.wasm
echo "web kernel: built $wasm ($(wc -c <"$wasm") bytes)"
# Node 20 has fetch, which the Emscripten 3.1.6 loader then takes for the .wasm file and fails on a path.
run() {
  node --no-experimental-fetch build/web/tps_web_kernel.js --headless --assets tests/testbed/assets \
    --data-dir "$data" --script "$1"
}
rm -rf "$data"
run tests/engine/lifecycle.scn
rm -rf "$data"
run tests/web/store_write.scn
run tests/web/store_read.scn
