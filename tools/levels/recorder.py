"""Records a replay by playing the game headless: a plan says what to press and when to wait
("until the player reaches x = 40"), and the recorder finds the frames by running the game from
the start as often as it needs (the game is deterministic at a fixed step).

    rec = Recorder("build/varzeon", "Est1Fase2Pre")
    rec.down("Right"); rec.until_x(20); rec.tap("Jump", "over the first pit")
    rec.until_goal()
    rec.write("tests/scenarios/replays/est1fase2.txt", "Stadium 1, stage 2 ...")
"""
import json
import os
import shutil
import subprocess
import tempfile


class ReplayError(Exception):
    pass


def find(objects, name):
    for o in objects:
        if o["name"] == name:
            return o
        c = find(o.get("children", []), name)
        if c:
            return c
    return None


class Recorder:
    def __init__(self, binary, entry_scene, sets=(), content=None):
        self.binary, self.entry, self.sets, self.content = binary, entry_scene, list(sets), content
        self.dir = tempfile.mkdtemp(prefix="vz-rec-")
        self.events = []   # (frame, order, line, note)
        self.frame = 0
        self.runs = 0
        self.cache = {}

    # --- running the game ---
    def dump(self, frames):
        """The dump after `frames` frames of the events recorded so far."""
        script = self.script()
        key = (frames, script)
        if key in self.cache:
            return self.cache[key]
        save = os.path.join(self.dir, "save")
        shutil.rmtree(save, ignore_errors=True)
        os.makedirs(save)
        inp, out = os.path.join(self.dir, "in.txt"), os.path.join(self.dir, "dump.json")
        with open(inp, "w") as f:
            f.write(script)
        args = [self.binary, "--headless", "--mute", "--scene", self.entry, "--frames", str(frames),
                "--save-dir", save, "--dump", out, "--input", inp]
        if self.content:
            args += ["--content", self.content]
        for s in self.sets:
            args += ["--set", s]
        subprocess.run(args, check=True, stderr=subprocess.DEVNULL)
        self.runs += 1
        with open(out) as f:
            d = json.load(f)
        self.cache[key] = d
        return d

    @staticmethod
    def player(d):
        return find(d["objects"], "jogador")

    @staticmethod
    def controller(d):
        g = find(d["objects"], "GameGeral")
        return g["behaviours"]["GameGeral"] if g else None

    def describe(self, d):
        p, g = self.player(d), self.controller(d)
        if p is None or g is None:
            return "frame %d in %s" % (d["frame"], d["scene"])
        j = p["behaviours"]["Jogador"]
        return ("frame %d %s: x %.2f y %.2f vida %d trofeus %d inimigos %d%s"
                % (d["frame"], d["scene"], p["position"][0], p["position"][1], j["vida"],
                   g["trofeusFase"], g["inimigosMortos"], "" if p["active"] else " (dead)"))

    # --- pressing ---
    def _add(self, line, note=""):
        self.events.append((self.frame, len(self.events), line, note))

    def down(self, key, note=""):
        self._add("down %s" % key, note)

    def up(self, key, note=""):
        self._add("up %s" % key, note)

    def tap(self, key, note=""):
        self._add("tap %s" % key, note)

    def wait(self, frames):
        self.frame += frames

    # --- waiting for something ---
    def until(self, test, what, limit=900, max_step=None):
        """Moves to the first frame after the current one at which test(dump) holds.

        The search doubles its step and then halves it, so it assumes that once the test holds
        it keeps holding for a while (true of 'has passed x', 'has beaten an enemy').
        """
        def done(d):
            return self._dead(d) or test(d)

        lo, step = self.frame, 8
        hi = None
        reached = 0
        while reached < limit:
            reached = min(reached + step, limit)
            f = self.frame + reached
            if done(self.dump(f)):
                hi = f
                break
            lo = f
            step = step * 2 if max_step is None else min(step * 2, max_step)
        if hi is None:
            raise ReplayError("no %s within %d frames: %s" % (what, limit, self.describe(self.dump(lo))))
        while hi - lo > 1:
            mid = (lo + hi) // 2
            if done(self.dump(mid)):
                hi = mid
            else:
                lo = mid
        d = self.dump(hi)
        if self._dead(d):
            raise ReplayError("died waiting for %s: %s" % (what, self.describe(d)))
        self.frame = hi
        return d

    def _dead(self, d):
        p = self.player(d)
        return p is not None and (not p["active"] or p["behaviours"]["Jogador"]["vida"] <= 0)

    def until_x(self, x, limit=900):
        """Until the player has reached x (moving right) or gone back past it (moving left)."""
        now = self.player(self.dump(self.frame))
        right = now is None or now["position"][0] < x
        if right:
            return self.until(lambda d: self.player(d) and self.player(d)["position"][0] >= x, "x >= %g" % x, limit)
        return self.until(lambda d: self.player(d) and self.player(d)["position"][0] <= x, "x <= %g" % x, limit)

    def until_defeated(self, count, limit=900):
        return self.until(lambda d: self.controller(d) and self.controller(d)["inimigosMortos"] >= count,
                          "%d enemies beaten" % count, limit)

    def until_level(self, limit=300):
        return self.until(lambda d: self.controller(d) is not None, "the level", limit)

    def until_landed(self, limit=300):
        """Until the player stands on something again after a jump, no longer falling (a jump in
        the frame the feet come down adds to the fall and goes less high)."""
        self.wait(6)
        return self.until(lambda d: self.player(d)["behaviours"]["Jogador"]["noChao"]
                          and self.player(d)["body"]["velocity"][1] > -0.5, "landing", limit)

    def until_goal(self, limit=1500):
        # The tally sets finalizar for a few seconds only; a stored score also means the goal was hit.
        return self.until(lambda d: self.controller(d) and (self.controller(d)["finalizar"]
                                                           or self.controller(d)["scoreTotal"] > 0), "the goal", limit)

    def until_stored(self, limit=600):
        g = self.until(lambda d: self.controller(d) and not self.controller(d)["finalizar"]
                       and self.controller(d)["scoreTotal"] > 0, "the stored score", limit)
        return g

    def state(self):
        return self.describe(self.dump(self.frame))

    # --- output ---
    def script(self):
        return "".join("%d %s\n" % (f, line) for f, _, line, _ in sorted(self.events))

    def write(self, path, header):
        lines = ["# " + h for h in header.strip().splitlines()]
        for f, _, line, note in sorted(self.events):
            text = "%d %s" % (f, line)
            lines.append(text + ("  # " + note if note else ""))
        with open(path, "w") as out:
            out.write("\n".join(lines) + "\n")

    def close(self):
        shutil.rmtree(self.dir, ignore_errors=True)
