#!/bin/sh
# A script run without --data-dir leaves the player's saved settings as they were.
# $1 the program, $2 its assets, $3 the folder of the scripts, $4 a work folder.
set -eu
game=$1 assets=$2 scripts=$3 work=$4
rm -rf "$work" && mkdir -p "$work"
unset TPS_DATA_DIR XDG_DATA_HOME
export HOME="$work"
player="$work/.local/share/tps"
"$game" --headless --assets "$assets" --data-dir "$player" --script "$scripts/player_save.scn"
"$game" --headless --assets "$assets" --script "$scripts/tool_run.scn"
"$game" --headless --assets "$assets" --data-dir "$player" --script "$scripts/player_save_kept.scn"
