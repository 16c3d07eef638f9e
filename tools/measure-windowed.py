#!/usr/bin/env python3
"""Measures windowed play: CPU-seconds per second of play and peak memory, for the game and
for a peer SDL platformer (Debian's `supertux`), side by side under one virtual display.

    tools/measure-windowed.py [--rounds 3] [--seconds 20] [--game build/varzeon] [--content DIR]
                              [--stage est1fase1 | --title] [--cores 0,1] [--peer-renderer sdl]

Needs `Xvfb` and `supertux` (apt-get install xvfb supertux); not run by ./test. Both programs
run at 1280x720 with sound off, one after the other in each round, on the same Xvfb display,
each pinned to the same processor cores (--cores, two by default), so that neither can spread
its work over more of the machine than the other: the game plays a stage's replay from its
entry scene (with the scene, seed and stored values its header gives; with --title it idles on
the title menu, where nothing moves), the peer sits in its level "welcome_antarctica" with its
SDL renderer (--peer-renderer opengl for its OpenGL one). The CPU time of each process (all
its threads) is read from /proc over the measured stretch, after a warm-up; peak memory is its
VmHWM. Prints each run and the medians.
"""
import argparse
import os
import re
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
PEER = "/usr/games/supertux2"
PEER_LEVEL = "/usr/share/games/supertux2/levels/world1/welcome_antarctica.stl"
WARM_UP = 3.0


def cpu_seconds(pid):
    with open(f"/proc/{pid}/stat") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    ticks = int(fields[11]) + int(fields[12])  # utime and stime, every thread included
    return ticks / os.sysconf("SC_CLK_TCK")


def peak_megabytes(pid):
    with open(f"/proc/{pid}/status") as f:
        for line in f:
            if line.startswith("VmHWM:"):
                return int(line.split()[1]) / 1024
    return float("nan")


def replay_arguments(stage):
    """The game's arguments to play a stage's replay: its entry scene, seed and stored values,
    as the replay's header names them."""
    path = os.path.join(ROOT, "tests", "scenarios", "replays", stage + ".txt")
    with open(path) as f:
        header = " ".join(line for line in f if line.startswith("#"))
    scene = re.search(r"--scene (\w+)", header)
    if not scene:
        sys.exit(f"measure-windowed: {path} does not name its entry scene")
    seed = re.search(r"--seed (\d+)", header)
    arguments = ["--scene", scene.group(1), "--seed", seed.group(1) if seed else "1", "--input", path]
    for value in re.findall(r"--set (\w+=\d+)", header):
        arguments += ["--set", value]
    return arguments


def measure(command, env, seconds, cwd, cores):
    process = subprocess.Popen(command, env=env, cwd=cwd, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE,
                               preexec_fn=lambda: os.sched_setaffinity(0, cores))
    try:
        time.sleep(WARM_UP)
        if process.poll() is not None:
            raise RuntimeError(f"{command[0]} ended early: {process.stderr.read().decode(errors='replace')}")
        start_cpu, start = cpu_seconds(process.pid), time.monotonic()
        time.sleep(seconds)
        cpu, wall = cpu_seconds(process.pid) - start_cpu, time.monotonic() - start
        peak = peak_megabytes(process.pid)
    finally:
        process.send_signal(signal.SIGTERM)
        try:
            process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()
    return cpu / wall, peak


def start_display():
    for number in range(91, 120):
        if not os.path.exists(f"/tmp/.X11-unix/X{number}") and not os.path.exists(f"/tmp/.X{number}-lock"):
            display = f":{number}"
            xvfb = subprocess.Popen(["Xvfb", display, "-screen", "0", "1280x720x24", "-nolisten", "tcp"],
                                    stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            time.sleep(1.5)
            if xvfb.poll() is None:
                return xvfb, display
    raise RuntimeError("no free display number for Xvfb")


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--rounds", type=int, default=3)
    parser.add_argument("--seconds", type=float, default=20.0, help="measured seconds of play per run")
    parser.add_argument("--game", default=os.path.join(ROOT, "build", "varzeon"))
    parser.add_argument("--content", help="the game's content folder (an older build needs its own)")
    parser.add_argument("--title", action="store_true", help="idle on the title menu instead of playing a stage")
    parser.add_argument("--stage", default="est1fase1", help="the replay to play (tests/scenarios/replays)")
    parser.add_argument("--cores", default="0,1", help="the processor cores both programs are pinned to")
    parser.add_argument("--peer-renderer", default="sdl", choices=("sdl", "opengl"))
    args = parser.parse_args()
    cores = {int(c) for c in args.cores.split(",")}
    args.game = os.path.abspath(args.game)
    for need in (args.game, PEER, PEER_LEVEL):
        if not os.path.exists(need):
            sys.exit(f"measure-windowed: {need} is missing (build the game; apt-get install xvfb supertux)")
    if not shutil.which("Xvfb"):
        sys.exit("measure-windowed: Xvfb is missing (apt-get install xvfb)")

    xvfb, display = start_display()
    results = {"varzeon": [], "supertux": []}
    try:
        for round_number in range(args.rounds):
            with tempfile.TemporaryDirectory() as scratch:
                env = dict(os.environ, DISPLAY=display)
                env.pop("SDL_VIDEODRIVER", None)
                game = [args.game, "--mute", "--save-dir", os.path.join(scratch, "save")]
                game += ["--seed", "1", "--set", "first=1"] if args.title else replay_arguments(args.stage)
                if args.content:
                    game += ["--content", os.path.abspath(args.content)]
                peer = [PEER, "--renderer", args.peer_renderer, "--disable-sound", "--disable-music", "--window",
                        "--geometry", "1280x720", "--userdir", os.path.join(scratch, "peer"), PEER_LEVEL]
                for name, command in (("varzeon", game), ("supertux", peer)):
                    cpu, peak = measure(command, env, args.seconds, scratch, cores)
                    results[name].append((cpu, peak))
                    print(f"round {round_number + 1} {name:9} {cpu:6.3f} CPU-s/s  peak {peak:6.1f} MB", flush=True)
    finally:
        xvfb.terminate()
        xvfb.wait()

    what = "the title menu" if args.title else args.stage
    print(f"\nmedians of {args.rounds} rounds, {args.seconds:g} s each, {what}, both pinned to cores "
          f"{sorted(cores)} of {os.cpu_count()}, display {display} 1280x720x24:")
    for name, runs in results.items():
        print(f"  {name:9} {statistics.median(r[0] for r in runs):6.3f} CPU-s/s  "
              f"peak {statistics.median(r[1] for r in runs):6.1f} MB")


if __name__ == "__main__":
    main()
