#!/bin/sh
# The render benchmark on a shipped mission: environment ENV, level LEVEL (default 4 12), the frames
# after its scene has loaded, under the same conditions as bench/render.sh (1280x720, llvmpipe on two
# threads and two cores, vsync off; 30 warm-up frames, then 600 measured).
# Usage: bench/render-mission.sh [ENV LEVEL [BUILD_DIR]]   TPS_BENCH_CORES picks the two cores;
# TPS_BENCH_QUALITY the graphics quality saved beforehand (0 low, 1 medium, the default, 2 high; "auto"
# saves none, so the game times its first frames and picks one).
set -e
root=$(cd "$(dirname "$0")/.." && pwd)
env=${1:-4}
level=${2:-12}
build=${3:-$root/build/release}
app=$build/tps
command -v xvfb-run >/dev/null || { echo "xvfb-run is not installed (apt-get install xvfb xauth)"; exit 77; }
[ -x "$app" ] || { echo "$app is not built (cmake --build $build)"; exit 1; }
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
quality=${TPS_BENCH_QUALITY:-1}
if [ "$quality" != auto ]; then
  printf 'pref set graphicsQuality %s\nstep 1\n' "$quality" > "$data/quality.scn"
  "$app" --headless --data-dir "$data" --script "$data/quality.scn" > /dev/null 2>&1
fi
LIBGL_ALWAYS_SOFTWARE=1 GALLIUM_DRIVER=llvmpipe LP_NUM_THREADS=2 taskset -c "${TPS_BENCH_CORES:-0,1}" \
  xvfb-run -a -s "-screen 0 1920x1080x24" "$app" --data-dir "$data" --mission "$env" "$level" \
  --bench render --frames 631 --window 1280x720 2>&1 | grep "^bench render"
