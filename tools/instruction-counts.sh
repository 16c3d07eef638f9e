#!/usr/bin/env bash
# Counts instructions (callgrind) over every stage's replay, one valgrind per stage at once,
# and prints where each stage's frames go: their total over the game's own Box2D step (the
# scene loads left out), then the step, the behaviours' frame hooks (and the ground probes and
# sight rays within them), animators and sound, the physics world's own work around the step
# (scene sync, forces, held axes, poses written back) and the rest, in millions. At most VZ_JOBS
# stages (default 3: the machine is shared) run at once.
#   tools/instruction-counts.sh [BINARY] [OUTDIR]     defaults: build-test/varzeon, /tmp/vz-callgrind
set -euo pipefail
cd "$(dirname "$0")/.."
bin=${1:-build-test/varzeon}
out=${2:-/tmp/vz-callgrind}
command -v valgrind > /dev/null || { echo "instruction-counts: valgrind is not installed" >&2; exit 2; }
[ -x "$bin" ] || { echo "instruction-counts: no game binary at $bin (run ./test first)" >&2; exit 2; }
mkdir -p "$out"
jobs=${VZ_JOBS:-3}
for f in tests/scenarios/replays/est?fase?.txt; do
  n=$(basename "$f" .txt)
  opts=$(head -3 "$f" | grep -oE -- '--(scene|seed|set) [A-Za-z0-9=]+' | tr '\n' ' ')
  last=$(grep -oE '^[0-9]+' "$f" | tail -1)
  while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do wait -n; done
  (
    saves=$(mktemp -d)
    # shellcheck disable=SC2086 # the header's options are words
    valgrind --tool=callgrind --callgrind-out-file="$out/$n" "$bin" --headless --mute $opts --frames "$last" \
      --input "$f" --save-dir "$saves" > /dev/null 2>&1
    rm -rf "$saves"
  ) &
done
wait
for f in "$out"/est?fase?; do
  callgrind_annotate --inclusive=yes "$f" 2> /dev/null > "$f.txt"
  part() { grep -E "$1" "$f.txt" | grep "\[" | head -1 | awk '{gsub(",", "", $1); print $1}'; }
  awk -v n="$(basename "$f")" -v frame="$(part 'Engine::runFrame\(double')" -v load="$(part 'Engine::performLoad\(\)')" \
      -v step="$(part 'b2World::Step')" -v hooks="$(part 'Engine::runFrameHooks')" \
      -v probes="$(part 'Engine::groundProbe')" -v rays="$(part 'Engine::sightRay')" \
      -v anim="$(part 'advanceAnimatorsAndAudio')" -v world="$(part 'vz::PhysicsWorld::step\(float\)')" \
      'BEGIN { printf "%-10s %.2f  step %4.0fM  hooks %4.0fM (probes %3.0f, rays %3.0f)  animators and sound %3.0fM  around the step %3.0fM  rest %3.0fM\n",
                      n, (frame - load) / step, step / 1e6, hooks / 1e6, probes / 1e6, rays / 1e6, anim / 1e6, (world - step) / 1e6,
                      (frame - load - world - hooks - anim) / 1e6 }'
done
