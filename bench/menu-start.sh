#!/bin/sh
# The window's cold start: from starting the game to its first frame on screen, and the process's peak
# memory, under Xvfb with llvmpipe. A returning player's first frame is the menu (the consent and story
# scenes pass on before anything is drawn); a first start's is the consent screen. Each run is timed to
# the game's line "window: first frame on screen", in a run that saves no picture; a second run of each
# pair saves that frame as a PNG (--screenshot, how the bench told the frame apart before) and is timed
# to "screenshot: wrote", which adds the picture's encoding. Prints each pair and the medians.
# Usage: bench/menu-start.sh [BUILD_DIR] [RUNS] [returning|first]
set -e
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build/release}
runs=${2:-10}
who=${3:-returning}
app=$build/tps
command -v xvfb-run >/dev/null || { echo "xvfb-run is not installed (apt-get install xvfb xauth)"; exit 77; }
[ -x "$app" ] || { echo "$app is not built (cmake --build $build)"; exit 1; }
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
printf 'pref set AdsConsentGiven 1\npref set IsFirstTime 1\npref set initialStoryData 1\npref set MMTutorial 1\nstep 1\n' \
  > "$data/returning.scn"
mkdir -p "$data/player"
frames=2  # a returning player's first drawn frame is the second: the first passes the consent scene on
[ "$who" = first ] && frames=1
[ "$who" = first ] || "$app" --headless --data-dir "$data/player" --script "$data/returning.scn" > /dev/null 2>&1
cat > "$data/runs.sh" <<RUNS
one() {
  [ "$who" = first ] && rm -rf "$data/player" && mkdir -p "$data/player"
  start=\$(date +%s.%N)
  /usr/bin/time -f "peak %M" "$app" --data-dir "$data/player" --window 1280x720 --frames $frames "\$@" 2>&1 |
    while read -r line; do
      case "\$line" in
        "window: first frame on screen"*|"screenshot: wrote"*) echo "\$(echo "\$(date +%s.%N) - \$start" | bc)" ;;
        "peak "*) echo "\${line#peak }" ;;
      esac
    done
}
for i in \$(seq $runs); do
  one | tr '\n' ' '
  one --screenshot "$data/menu.png" | tr '\n' ' '
  echo
done
RUNS
LIBGL_ALWAYS_SOFTWARE=1 xvfb-run -a -s "-screen 0 1280x720x24" sh "$data/runs.sh" > "$data/times"
# Each line: on screen, peak, on screen (picture run), written, peak (picture run).
awk '{ printf "run %d: on screen %.3f s, peak %.1f MB; saving the frame: written %.3f s, peak %.1f MB\n",
  NR, $1, $2 / 1024, $4, $5 / 1024 }' "$data/times"
median() { sort -n | awk '{ t[NR] = $1 } END { printf "%.3f", NR % 2 ? t[(NR + 1) / 2] : (t[NR / 2] + t[NR / 2 + 1]) / 2 }'; }
most() { sort -n | tail -1 | awk '{ printf "%.1f", $1 / 1024 }'; }
echo "median of $(wc -l < "$data/times") runs ($who player): first frame on screen $(awk '{ print $1 }' "$data/times" | median) s," \
  "with the frame saved as a PNG $(awk '{ print $4 }' "$data/times" | median) s;" \
  "peak at most $(awk '{ print $2 }' "$data/times" | most) MB ($(awk '{ print $5 }' "$data/times" | most) MB saving it)"
