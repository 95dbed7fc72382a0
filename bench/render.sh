#!/bin/sh
# The render benchmark in one command: the testbed's RenderDemo scene (the lit, shadowed level, two
# characters and the HUD of every widget) in a 1280x720 window under Xvfb, drawn by Mesa's software
# rasteriser (llvmpipe) with two threads on two cores; 30 warm-up frames, then 600 measured.
# Usage: bench/render.sh [BUILD_DIR]   (default build/release; run scripts/install-deps first)
# TPS_BENCH_CORES picks the two cores (default 0,1) when others are busy.
set -e
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build/release}
app=$build/tests/tps_testbed_app
command -v xvfb-run >/dev/null || { echo "xvfb-run is not installed (apt-get install xvfb xauth)"; exit 77; }
[ -x "$app" ] || { echo "$app is not built (cmake --build $build)"; exit 1; }
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
LIBGL_ALWAYS_SOFTWARE=1 GALLIUM_DRIVER=llvmpipe LP_NUM_THREADS=2 taskset -c "${TPS_BENCH_CORES:-0,1}" \
  xvfb-run -a -s "-screen 0 1920x1080x24" "$app" --assets "$root/tests/testbed/assets" --data-dir "$data" \
  --scene RenderDemo --bench render --frames 631 --window 1280x720 2>&1 | grep "^bench render"
