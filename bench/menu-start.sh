#!/bin/sh
# The window's cold start: from starting the game to its first menu frame on screen (the frame after the
# consent and story scenes pass, a returning player's), and the process's peak memory. Ten runs under
# Xvfb with llvmpipe; prints each run and the median. The time includes saving that frame as a PNG
# (about 40 ms: how the frame is told apart from the ones before it).
# Usage: bench/menu-start.sh [BUILD_DIR] [RUNS]
set -e
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build/release}
runs=${2:-10}
app=$build/tps
command -v xvfb-run >/dev/null || { echo "xvfb-run is not installed (apt-get install xvfb xauth)"; exit 77; }
[ -x "$app" ] || { echo "$app is not built (cmake --build $build)"; exit 1; }
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
printf 'pref set AdsConsentGiven 1\npref set IsFirstTime 1\npref set initialStoryData 1\npref set MMTutorial 1\nstep 1\n' \
  > "$data/returning.scn"
"$app" --headless --data-dir "$data" --script "$data/returning.scn" > /dev/null 2>&1
cat > "$data/runs.sh" <<RUNS
for i in \$(seq $runs); do
  start=\$(date +%s.%N)
  /usr/bin/time -f "peak %M" "$app" --data-dir "$data" --window 1280x720 --screenshot "$data/menu.png" --frames 2 2>&1 |
    while read -r line; do
      case "\$line" in
        "screenshot: wrote"*) echo "first menu frame \$(echo "\$(date +%s.%N) - \$start" | bc) s" ;;
        "peak "*) echo "\$line" ;;
      esac
    done
done
RUNS
LIBGL_ALWAYS_SOFTWARE=1 xvfb-run -a -s "-screen 0 1280x720x24" sh "$data/runs.sh" | paste - - > "$data/times"
awk '{ printf "run %d: %.3f s, peak %.1f MB\n", NR, $4, $7 / 1024 }' "$data/times"
awk '{ print $4 }' "$data/times" | sort -n | awk '{ t[NR] = $1 } END {
  printf "median %.3f s of %d runs\n", (NR % 2 ? t[(NR + 1) / 2] : (t[NR / 2] + t[NR / 2 + 1]) / 2), NR }'
