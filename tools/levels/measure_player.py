#!/usr/bin/env python3
"""Measures what the player can do, by playing small test scenes headless and reading the dump.

    python3 tools/levels/measure_player.py [path/to/varzeon]

Prints the figures that stage layouts must respect (docs/levels.md keeps them). Each test scene
is flat ground with one feature; the script runs the game once per sampled frame, since a dump
describes only the last frame.
"""
import json
import os
import shutil
import subprocess
import sys
import tempfile

from grid import Grid
from pieces import at, scaled, level_common

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
GROUND = -4          # top of the test ground
START = (0, -3)


def flat(extra, width=80, ground=None):
    g = Grid(width + 12, 22, -6, -12)
    g.fill(-6, -4, -12, 10, "S")
    if ground is None:
        g.ground(-4, width, GROUND)
    else:
        ground(g)
    objects = level_common(1, "music/level1.ogg", tempo_max=100, trofeu_max=0, inimigo_max=0, start=START)
    return {"tiles": g.tiles(), "objects": objects + extra}


class Lab:
    def __init__(self, binary):
        self.binary = binary
        self.dir = tempfile.mkdtemp(prefix="vz-measure-")
        self.content = os.path.join(self.dir, "content")
        shutil.copytree(os.path.join(ROOT, "content"), self.content)
        self.order = json.load(open(os.path.join(self.content, "build.json")))

    def scene(self, name, doc):
        with open(os.path.join(self.content, "scenes", name + ".json"), "w") as f:
            json.dump(doc, f)
        if name not in self.order["scenes"]:
            self.order["scenes"].append(name)
            with open(os.path.join(self.content, "build.json"), "w") as f:
                json.dump(self.order, f)

    def run(self, scene, frames, script="", sets=()):
        save = os.path.join(self.dir, "save")
        shutil.rmtree(save, ignore_errors=True)
        os.makedirs(save)
        dump = os.path.join(self.dir, "dump.json")
        inp = os.path.join(self.dir, "input.txt")
        with open(inp, "w") as f:
            f.write(script)
        args = [self.binary, "--headless", "--mute", "--content", self.content, "--scene", scene,
                "--frames", str(frames), "--save-dir", save, "--dump", dump, "--input", inp]
        for s in sets:
            args += ["--set", s]
        subprocess.run(args, check=True, stderr=subprocess.DEVNULL)
        with open(dump) as f:
            d = json.load(f)
        return find(d["objects"], "jogador")

    def track(self, scene, first, last, script, sets=(), step=1):
        """(frame, x, y, vx, vy, behaviour fields) of the player for each sampled frame."""
        out = []
        for frame in range(first, last + 1, step):
            p = self.run(scene, frame, script, sets)
            out.append((frame, p["position"][0], p["position"][1], p["body"]["velocity"][0],
                        p["body"]["velocity"][1], p["behaviours"]["Jogador"]))
        return out


def find(objects, name):
    for o in objects:
        if o["name"] == name:
            return o
        c = find(o.get("children", []), name)
        if c:
            return c
    return None


def main():
    binary = sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, "build", "varzeon")
    lab = Lab(binary)
    # The scene starts on frame 1 (the start-up scene runs frame 0); the player settles by frame 30.
    lab.scene("MedePulo", flat([]))
    rest = lab.track("MedePulo", 30, 30, "")[0]
    feet0 = rest[2]

    # Highest jump from standing, and the time in the air.
    jump = lab.track("MedePulo", 40, 100, "40 tap Jump\n")
    peak = max(t[2] for t in jump) - feet0
    landed = next(t[0] for t in jump[2:] if t[5]["noChao"] and abs(t[2] - feet0) < 0.05)
    print("jump: rise %.2f units, %d frames in the air" % (peak, landed - 40))

    # Run speed: full speed on land after a second of running.
    run = lab.track("MedePulo", 100, 160, "30 down Right\n", step=60)
    speed = (run[1][1] - run[0][1]) / 1.0
    print("run on land: %.2f units/s" % speed)

    # Running jump: from full speed, how far the player travels before coming back down to the
    # height it left from.
    rj = lab.track("MedePulo", 90, 150, "30 down Right\n90 tap Jump\n")
    take_off = rj[0][1]
    back = next(t for t in rj[2:] if t[2] <= feet0 + 0.01)
    print("running jump: %.2f units from take-off back to take-off height" % (back[1] - take_off))

    # The longest gap a running jump clears, tried for real: a pit of width w over spikes, jumped
    # on the last frame the probe still finds ground (the script jumps once per try).
    def gap_scene(w):
        def ground(g):
            g.ground(-4, 20, GROUND)
            g.ground(20, 20 + w, -11)
            g.ground(20 + w, 60, GROUND)
        return flat([scaled("Espinho", 20 + w / 2, -10.75, w, 1)], width=60, ground=ground)

    best = 0
    for w in range(4, 10):
        lab.scene("MedeVao%d" % w, gap_scene(w))
        cleared = False
        # from x=0 at 7 u/s the edge (x=20) comes near frame 30 + 20/7*60 = 201
        for jump_frame in range(190, 206):
            p = lab.run("MedeVao%d" % w, jump_frame + 90, "30 down Right\n%d tap Jump\n" % jump_frame)
            if p["active"] and p["position"][0] > 20 + w + 1 and p["behaviours"]["Jogador"]["vida"] == 3:
                cleared = True
                break
        if cleared:
            best = w
    print("longest gap cleared (whole units, best timing): %d" % best)

    # The highest ledge a jump lands on: a step of h whole units, jumped from a standstill in front
    # of it and from a run.
    def step_scene(h):
        def ground(g):
            g.ground(-4, 60, GROUND)
            g.fill(8, 60, GROUND, GROUND + h, "=")
        return flat([], width=60, ground=ground)

    for h in (2, 3, 4):
        lab.scene("MedeDegrau%d" % h, step_scene(h))
        standing = lab.run("MedeDegrau%d" % h, 200, "30 down Right\n80 tap Jump\n")
        running = any(lab.run("MedeDegrau%d" % h, 200, "30 down Right\n%d tap Jump\n" % f)["position"][0] > 9
                      for f in range(60, 86, 2))
        print("step of %d: %s from a standstill against it, %s from a run"
              % (h, "climbed" if standing["position"][0] > 9 else "not climbed", "climbed" if running else "not climbed"))

    # Shallow water: the run speed inside a long puddle.
    lab.scene("MedeRasa", flat([scaled("AguaRasa", 30, GROUND - 0.6 + 0.6, 40, 0.8)]))
    sh = lab.track("MedeRasa", 220, 280, "30 down Right\n", step=60)
    print("run in shallow water: %.2f units/s (in puddle: %s)" % ((sh[1][1] - sh[0][1]) / 1.0, sh[1][5]["aguaRasa"]))

    # Deep water: a pool 7 deep, its surface level with the ground. Hold Jump from the bottom and
    # see how high the feet rise over the surface; tap-and-hold for half a second to see a stroke.
    def pool(g):
        g.ground(-4, 10, GROUND)
        g.ground(10, 30, -11)
        g.ground(30, 60, GROUND)
    lab.scene("MedeAgua", flat([scaled("Agua", 20, -7.5, 20, 7)], width=60, ground=pool))
    dive = "30 down Right\n130 up Right\n"
    bottom = lab.track("MedeAgua", 200, 200, dive)[0]
    print("pool: resting at y %.2f (bottom %.2f), in water: %s" % (bottom[2], -11 + 0.75, bottom[5]["naAgua"]))
    climb = lab.track("MedeAgua", 200, 340, dive + "200 down Jump\n", step=2)
    top = max(t[2] for t in climb)
    print("held swim: feet rise to %.2f over the surface" % (top - 0.75 - (-4)))
    stroke = lab.track("MedeAgua", 200, 300, dive + "200 down Jump\n230 up Jump\n", step=2)
    print("half-second stroke from rest: rises %.2f" % (max(t[2] for t in stroke) - bottom[2]))
    swim = lab.track("MedeAgua", 150, 210, "30 down Right\n", step=60)
    print("swim speed: %.2f units/s" % ((swim[1][1] - swim[0][1]) / 1.0))

    # Flying kick (ataque 2): from standing, how far the dash carries the player; and while running.
    kick = lab.track("MedePulo", 40, 110, "40 tap F\n", sets=("ataque=2",), step=5)
    print("flying kick from standing: carries %.2f units" % (max(t[1] for t in kick) - kick[0][1]))
    kr = lab.track("MedePulo", 100, 140, "30 down Right\n100 tap F\n", sets=("ataque=2",), step=40)
    print("flying kick while running: %.2f units in the 40 frames after the kick (running alone: %.2f)"
          % (kr[1][1] - kr[0][1], speed * 40 / 60))
    shutil.rmtree(lab.dir)


if __name__ == "__main__":
    main()
