#!/usr/bin/env python3
"""Plays every kept replay headless and writes each run's final dump to a folder.

    tools/replay-dumps.py BUILD/varzeon OUT_DIR [NAME ...]

Two folders written before and after a change that must not move the game can be
compared with `diff -r` (or `cmp`): the same frames, scenes, bodies and store to the bit.
The options a replay needs are read from the `(--scene ...)` and `(--set ...)` groups of its header comment;
each run plays 300 frames past the script's last line, from an empty save folder.
"""
import pathlib
import re
import subprocess
import sys
import tempfile

REPLAYS = pathlib.Path(__file__).resolve().parent.parent / "tests/scenarios/replays"


def options(text):
    header = " ".join(line for line in text.splitlines() if line.startswith("#"))
    groups = re.findall(r"\((--[^)]*)\)", header)
    if not any(group.startswith("--scene") for group in groups):
        raise SystemExit(f"replay header names no --scene options: {text.splitlines()[0]}")
    return " ".join(groups).split()


def last_frame(text):
    frames = [int(line.split()[0]) for line in text.splitlines() if line[:1].isdigit()]
    return max(frames, default=0)


def dump(game, replay, out):
    text = replay.read_text()
    with tempfile.TemporaryDirectory() as save:
        command = [game, "--headless", "--input", str(replay), "--frames", str(last_frame(text) + 300),
                   "--save-dir", save, "--dump", str(out / (replay.stem + ".json"))] + options(text)
        subprocess.run(command, check=True, stdout=subprocess.DEVNULL)


def main():
    if len(sys.argv) < 3:
        raise SystemExit(__doc__.strip().splitlines()[2].strip())
    game, out, names = sys.argv[1], pathlib.Path(sys.argv[2]), sys.argv[3:]
    out.mkdir(parents=True, exist_ok=True)
    for replay in sorted(REPLAYS.glob("*.txt")):
        if not names or replay.stem in names:
            dump(game, replay, out)
            print(replay.stem)


if __name__ == "__main__":
    main()
