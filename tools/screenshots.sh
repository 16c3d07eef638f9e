#!/usr/bin/env bash
# Retakes the README's screenshots (docs/screenshots/) with the game's own --screenshot:
# the title, a moment of a stage of each stadium played by its replay (the README shows them
# side by side), a swim in the rain and a boss fight.
#   tools/screenshots.sh [build/varzeon]
set -euo pipefail
cd "$(dirname "$0")/.."
game=${1:-build/varzeon}
replays=tests/scenarios/replays
out=docs/screenshots
save=$(mktemp -d)
trap 'rm -rf "$save"' EXIT
mkdir -p "$out"

shot() {  # NAME ARGS...: a fresh save each time
  local name=$1
  shift
  rm -rf "$save"/*
  "$game" --headless --mute --save-dir "$save" --screenshot "$out/$name.png" "$@"
}

shot title --frames 30
shot est1fase6 --scene Est1Fase6Pre --input "$replays/est1fase6.txt" --frames 900
shot est2fase2 --scene Est2Fase2Pre --input "$replays/est2fase2.txt" --frames 700
shot est2fase1 --scene Est2Fase1Pre --input "$replays/est2fase1.txt" --frames 1150
shot est3fase1 --scene Est3Fase1Pre --input "$replays/est3fase1.txt" --set ataque=2 --set voadora=1 --frames 1070
shot est2boss --scene Est2BossPre --seed 7 --input "$replays/est2boss.txt" --frames 900
echo "screenshots written to $out/"
