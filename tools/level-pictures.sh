#!/usr/bin/env bash
# Redraws docs/levels/<stage>.png, the small overview of every stage in docs/levels.md, with
# the game's own renderer (build/overview, 6 pixels a world unit).
#   tools/level-pictures.sh [build/overview]
set -euo pipefail
cd "$(dirname "$0")/.."
overview=${1:-build/overview}
[ -x "$overview" ] || overview=build-test/overview  # ./test builds the tools there
mkdir -p docs/levels
for stadium in 1 2 3; do
  for stage in 1 2 3 4 5 6; do
    scene="Est${stadium}Fase${stage}"
    "$overview" "$scene" "docs/levels/est${stadium}fase${stage}.png" 6
  done
done
echo "overviews written to docs/levels/"
