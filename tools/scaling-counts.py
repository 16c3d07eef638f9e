#!/usr/bin/env python3
"""Counts instructions (callgrind) of a stage with its moving objects multiplied, and prints
the engine's own work and the whole frame per object at each count, against that at 1x.

    tools/scaling-counts.py [--game BUILD/varzeon] [--frames N] [--out DIR] STAGE ...

The stage is copied as BM_ScalingOfMovingObjects copies it (tests/bench/ScalingBench.cpp):
its ground laid 16 times side by side, and its enemies and moving platforms (tagged "Inimigo"
or "Movel", themselves or by their template) 0, 1, 4 and 16 times, copy j on the j-th stretch.
Each version plays N frames (600) from the stage itself with no input. The engine's own work is
the frames (`Engine::runFrame` less `Engine::performLoad`) less Box2D's step; per object is
what a version adds to the one without them, divided by its objects and frames. At most
VZ_JOBS (3) runs at once.
"""
import argparse
import concurrent.futures
import json
import os
import pathlib
import re
import subprocess
import tempfile

ROOT = pathlib.Path(__file__).resolve().parent.parent
CONTENT = ROOT / "content"
COPIES = (0, 1, 4, 16)
STRETCHES = 16


def multiplied(obj):
    tag = obj.get("tag", "")
    if not tag and "template" in obj:
        tag = json.loads((CONTENT / "templates" / (obj["template"] + ".json")).read_text()).get("tag", "")
    return tag in ("Inimigo", "Movel")


def write_version(root, stage, copies):
    """A content folder of links to the shipped files, whose stage has `copies` of each moving object."""
    (root / "scenes").mkdir(parents=True)
    for entry in CONTENT.iterdir():
        if entry.name != "scenes":
            (root / entry.name).symlink_to(entry)
    for entry in (CONTENT / "scenes").iterdir():
        if entry.stem != stage:
            (root / "scenes" / entry.name).symlink_to(entry)
    scene = json.loads((CONTENT / "scenes" / (stage + ".json")).read_text())
    tiles = scene["tiles"]
    width = len(tiles["rows"][0]) * tiles.get("size", 1.0)
    tiles["rows"] = [row * STRETCHES for row in tiles["rows"]]
    objects, count = [], 0
    for obj in scene["objects"]:
        if not multiplied(obj):
            objects.append(obj)
            continue
        for i in range(copies):
            copy = json.loads(json.dumps(obj))
            position = list(obj.get("position", [0, 0]))
            position[0] = position[0] + width * i
            copy["position"] = position
            if i > 0 and "name" in copy:
                copy["name"] = f"{copy['name']} {i}"
            objects.append(copy)
            count += 1
    scene["objects"] = objects
    (root / "scenes" / (stage + ".json")).write_text(json.dumps(scene, indent=1))
    return count


def part(annotated, pattern):
    for line in annotated.splitlines():
        if re.search(pattern, line) and "[" in line:
            return int(line.split()[0].replace(",", ""))
    return 0


def count(game, content, stage, frames, out):
    with tempfile.TemporaryDirectory() as save:
        subprocess.run(["valgrind", "--tool=callgrind", f"--callgrind-out-file={out}", game, "--headless", "--mute",
                        "--content", str(content), "--scene", stage, "--frames", str(frames), "--seed", "7",
                        "--save-dir", save], check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    annotated = subprocess.run(["callgrind_annotate", "--inclusive=yes", str(out)], check=True,
                               capture_output=True, text=True).stdout
    frame = part(annotated, r"Engine::runFrame\(double") - part(annotated, r"Engine::performLoad\(\)")
    step = part(annotated, r"b2World::Step")
    return frame, frame - step


def main():
    parser = argparse.ArgumentParser(description=__doc__.strip().splitlines()[0])
    parser.add_argument("--game", default=str(ROOT / "build-test/varzeon"))
    parser.add_argument("--frames", type=int, default=600)
    parser.add_argument("--out", default="/tmp/vz-scaling")
    parser.add_argument("stages", nargs="+")
    args = parser.parse_args()
    out = pathlib.Path(args.out)
    jobs = int(os.environ.get("VZ_JOBS", "3"))
    with tempfile.TemporaryDirectory() as work, concurrent.futures.ThreadPoolExecutor(jobs) as pool:
        runs = {}
        for stage in args.stages:
            for copies in COPIES:
                root = pathlib.Path(work) / f"{stage}-{copies}"
                objects = write_version(root, stage, copies)
                out.mkdir(parents=True, exist_ok=True)
                runs[stage, copies] = (objects, pool.submit(count, args.game, root, stage, args.frames,
                                                            out / f"{stage}-{copies}"))
        for stage in args.stages:
            _, none = runs[stage, 0]
            frame0, own0 = none.result()
            per = {}
            for copies in COPIES[1:]:
                objects, future = runs[stage, copies]
                frame, own = future.result()
                per[copies] = ((own - own0) / objects / args.frames, (frame - frame0) / objects / args.frames)
            print(f"{stage} ({runs[stage, 1][0]} objects at x1), instructions per object per frame:")
            for which, name in ((0, "engine's own work"), (1, "whole frame")):
                cells = "  ".join(f"x{c} {per[c][which]:7.0f}" for c in COPIES[1:])
                ratios = "  ".join(f"x{c}/x1 {per[c][which] / per[1][which]:.2f}" for c in COPIES[2:])
                print(f"  {name:18} {cells}  {ratios}")


if __name__ == "__main__":
    main()
