#!/bin/sh
# The game's page in headless Chromium (docs/web.md): builds the `web` preset's pages (the game's and the
# test page with its console), serves the test page on 127.0.0.1 with Python's one-line server, and runs
# web_page_check.js: the consent screen drawn, Accept to the menu, a level started, a reload keeping the
# coins and the progress. Exit 77 (skipped, with the reason) when a tool the check needs is missing.
# web_page_check.sh SOURCE_DIR NATIVE_GENERATED_DIR SHOT_DIR [--measure SECONDS]
set -eu
src=$1
generated=$2
shots=$3
shift 3
for tool in emcc node chromium python3; do
  if ! command -v "$tool" >/dev/null; then
    echo "web page: $tool is not installed (TPS_PRESET=web scripts/install-deps installs it); skipped"
    exit 77
  fi
done
if [ ! -f /usr/share/nodejs/ws/package.json ]; then
  echo "web page: Debian's node-ws is not installed (TPS_PRESET=web scripts/install-deps installs it); skipped"
  exit 77
fi
cd "$src"
log=$(mktemp)
served=$(mktemp)
server=
cleanup() {
  [ -n "$server" ] && kill "$server" 2>/dev/null
  rm -f "$log" "$served"
}
trap cleanup EXIT
started=$(date +%s)
if ! { cmake --preset web -DTPS_WEB_GENERATED_DIR="$generated" &&
       cmake --build --preset web --target tps tps_test_page -j 4; } >"$log" 2>&1; then
  tail -40 "$log"
  echo "web page: the web build failed"
  exit 1
fi
echo "web page: built in $(($(date +%s) - started)) s; wasm $(wc -c <build/web/page/tps.wasm) bytes," \
  "data $(wc -c <build/web/page/tps.data) bytes"
python3 -u -m http.server 0 --bind 127.0.0.1 --directory build/web/test-page >"$served" 2>&1 &
server=$!
port=
for _ in $(seq 50); do
  port=$(sed -n 's/.*port \([0-9]*\).*/\1/p' "$served" | head -1)
  [ -n "$port" ] && break
  sleep 0.1
done
if [ -z "$port" ]; then
  cat "$served"
  echo "web page: the local server did not start"
  exit 1
fi
NODE_PATH=/usr/share/nodejs node "$src/tests/tools/web_page_check.js" \
  "http://127.0.0.1:$port/tps_test_page.html" "$shots" "$@"
