#!/usr/bin/env python3
"""Records the stage replays kept with the tests (tests/scenarios/replays/), from plans written
as a player would describe a run: hold right, jump at the pit, wait for the runner, punch him.

    python3 tools/levels/replays.py [build/varzeon] [est1fase2 ...]

Re-run it after changing a stage or a rule the replays depend on; it says where a plan fails.
"""
import os
import sys

from recorder import Recorder, ReplayError, find

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
REPLAYS = os.path.join(ROOT, "tests", "scenarios", "replays")
KINDS = ("Cabeludo", "Galinha", "Juiz", "Veio", "Ladrao", "Porco")


def enemies(d):
    """(x, y, kind) of every enemy still standing."""
    out = []

    def visit(objects):
        for o in objects:
            kinds = [k for k in KINDS if k in o.get("behaviours", {})]
            if kinds and o["active"]:
                out.append((o["position"][0], o["position"][1], kinds[0]))
            visit(o.get("children", []))
    visit(d["objects"])
    return out


def enemy_within(rec, reach, rise=2.0):
    """A test: an enemy is within `reach` in front of the player and about level with it."""
    def test(d):
        p = rec.player(d)
        if p is None:
            return False
        px, py = p["position"][0], p["position"][1]
        facing = 1 if p["localScale"][0] > 0 else -1
        return any(0 <= (x - px) * facing <= reach and abs(y - py) <= rise for x, y, _ in enemies(d))
    return test


def punch_next(rec, note, reach=1.9, limit=600, rise=1.2):
    """Waits until an enemy comes within the punch's reach, punches, and waits for the defeat."""
    beaten = rec.controller(rec.dump(rec.frame))["inimigosMortos"]
    rec.until(enemy_within(rec, reach, rise), "an enemy within %.1f" % reach, limit, max_step=8)
    rec.tap("F", note)
    rec.until_defeated(beaten + 1, 40)


def jump_at(rec, x, note):
    """Jumps when the player (running right) reaches x, or at once if it is already past it."""
    if rec.player(rec.dump(rec.frame))["position"][0] < x:
        rec.until_x(x)
    rec.tap("Jump", note)


def finish(rec):
    """Pushes the ball on into the goal and waits for the tally to store the score."""
    rec.until_goal()
    rec.up("Right", "the ball is in: the tally runs")
    rec.until_stored()


def est1fase2(rec):
    rec.until_level()
    rec.down("Right")
    jump_at(rec, 5.4, "onto the step")
    jump_at(rec, 18.6, "over the first pit")
    rec.until_x(30.5)
    rec.up("Right", "the runner wakes; wait for him")
    punch_next(rec, "punch the runner")
    rec.down("Right")
    jump_at(rec, 46.2, "up the first step")
    jump_at(rec, 54.2, "and the second")
    jump_at(rec, 62.9, "over the pit between the ledges")
    rec.until_x(68)
    rec.up("Right", "the runner drops off his ledge")
    punch_next(rec, "punch him", rise=3)
    rec.down("Right")
    jump_at(rec, 79.7, "onto the block under the ledge's end")
    rec.until_x(91.6)
    rec.up("Right", "down on the ground: the third runner wakes")
    punch_next(rec, "punch him")
    rec.down("Right")
    jump_at(rec, 102.3, "up the stairs")
    rec.until_landed()
    rec.tap("Jump")
    rec.until_landed()
    rec.tap("Jump", "to the top of the tower")
    rec.until_landed()
    jump_at(rec, 111.4, "through the trophies high over the pit")
    rec.until_x(123.5)
    rec.up("Right", "down from the far ledge: the fourth runner comes")
    punch_next(rec, "punch him", rise=6)
    rec.down("Right")
    jump_at(rec, 148.6, "the climb: first step")
    rec.until_landed()
    rec.tap("Jump", "second")
    rec.until_landed()
    rec.tap("Jump", "third")
    rec.until_landed()
    rec.tap("Jump", "onto the top")
    rec.until_x(172)
    rec.up("Right", "the last runner comes down")
    punch_next(rec, "punch him")
    rec.down("Right", "to the ball and the goal")
    finish(rec)


def platforms(d):
    """x of every moving platform, in the order the stage places them."""
    out = []

    def visit(objects):
        for o in objects:
            if "Movel" in o.get("behaviours", {}):
                out.append(o["position"][0])
            visit(o.get("children", []))
    visit(d["objects"])
    return out


def until_platform_near(rec, index, x, note, limit=900):
    """Waits until the index-th moving platform has come within 0.8 of x, where it meets a wall."""
    start = platforms(rec.dump(rec.frame))[index]
    rec.until(lambda d: (platforms(d)[index] - x) * (1 if start > x else -1) <= 0.8, note, limit, max_step=4)


def run_to(rec, x):
    """Until the player has reached x, looking at most 8 frames ahead (a trench of spikes may lie
    just beyond)."""
    rec.until(lambda d: rec.player(d)["position"][0] >= x, "x >= %g" % x, max_step=8)


def hop_on(rec, x, note, release):
    """Jumps from x onto a bridge sliding away, letting go of Right `release` frames into the jump
    so the player comes down on the bridge without running off its front."""
    run_to(rec, x)
    rec.tap("Jump", note)
    rec.wait(release)
    rec.up("Right", "ride it")
    rec.until_landed()


def ride(rec, off_at, note):
    """Stands on the bridge until it has carried the player to off_at, then runs and jumps off."""
    run_to(rec, off_at)
    rec.down("Right")
    rec.tap("Jump", note)
    rec.until_landed()


def board(rec, index, meets_at, stand_at, note):
    """Walks onto the index-th bridge as it comes to meet the player's wall (its middle at
    meets_at) and stands on it at stand_at."""
    until_platform_near(rec, index, meets_at, "the bridge coming to the wall")
    rec.down("Right", note)
    run_to(rec, stand_at)
    rec.up("Right")


def est3fase3(rec):
    rec.until_level()
    rec.down("Right")
    hop_on(rec, 13.3, "onto the first bridge, which leads the way", 44)
    ride(rec, 21.2, "off before it reaches the far wall")
    hop_on(rec, 33.2, "onto the relay's first bridge", 36)
    board(rec, 1, 43.5, 46.2, "step onto the pillar")
    board(rec, 2, 49.5, 49.6, "and onto the second bridge")
    ride(rec, 55.3, "off at the far wall")
    rec.up("Right", "the pig paces the ground: let it come")
    punch_next(rec, "kick the pig", reach=2.6)
    rec.down("Right")
    run_to(rec, 76.0)
    rec.up("Right", "wait at the wall for the pig's bridge")
    punch_next(rec, "kick the pig on the bridge", reach=3.0, limit=900)
    board(rec, 3, 79.5, 79.6, "step onto the pig's bridge")
    ride(rec, 91.3, "off at the far side")
    run_to(rec, 101.5)
    rec.up("Right", "wait for the last bridge")
    board(rec, 4, 105.5, 105.6, "step onto the last bridge")
    ride(rec, 113.3, "off at the far wall")
    rec.down("Right", "a calm run to the ball and the goal")
    finish(rec)


def est1fase3(rec):
    rec.until_level()
    rec.down("Right", "through the first puddle")
    rec.until_x(20.5)
    rec.up("Right", "the first chicken flies in")
    punch_next(rec, "punch it", reach=1.6, rise=1.5)
    rec.down("Right")
    jump_at(rec, 44.4, "over the pit")
    rec.until_x(53)
    rec.up("Right", "the chicken over the long puddle wakes")
    punch_next(rec, "punch it", reach=1.6, rise=1.5)
    rec.down("Right", "wade through")
    jump_at(rec, 75.8, "into the pool")
    rec.until_x(85)
    rec.down("Jump", "swim up at the far bank")
    rec.until(lambda d: rec.player(d)["position"][1] > -3.4 and rec.player(d)["position"][0] > 86, "out of the pool")
    rec.up("Jump")
    rec.up("Right", "the chicken over the bank")
    punch_next(rec, "punch it", reach=1.6, rise=1.5)
    rec.down("Right")
    rec.until_x(94.5)
    rec.up("Right", "the chicken over the third puddle")
    punch_next(rec, "punch it", reach=1.6, rise=1.5)
    rec.down("Right")
    rec.until_x(108)
    rec.up("Right", "a runner")
    punch_next(rec, "punch him")
    rec.down("Right")
    jump_at(rec, 122.4, "over the first pit, into the puddle")
    rec.until_landed()
    rec.up("Right", "the chicken guarding the puddle comes")
    punch_next(rec, "punch it", reach=1.6, rise=1.5)
    rec.down("Right")
    jump_at(rec, 134.6, "out of the puddle over the second pit")
    jump_at(rec, 144.2, "onto the block")
    rec.until_x(161)
    rec.up("Right", "two chickens over the last puddle")
    punch_next(rec, "the first", reach=1.6, rise=1.5)
    rec.down("Right", "into the puddle")
    rec.until_x(167)
    rec.up("Right", "the second wakes")
    punch_next(rec, "punch it", reach=1.6, rise=2)
    rec.down("Right", "to the ball and the goal")
    finish(rec)


def swim_out(rec, x, note):
    """Swims on to the far wall of a pool at x and holds the stroke until the player is out."""
    rec.until_x(x)
    rec.down("Jump", note)
    rec.until(lambda d: not rec.player(d)["behaviours"]["Jogador"]["naAgua"], "out of the water", 200)
    rec.wait(4)
    rec.up("Jump")


def est2fase1(rec):
    rec.until_level()
    rec.down("Right")
    rec.until_x(21)
    rec.tap("Jump", "out of the puddle")
    swim_out(rec, 37.4, "out of the first pool")
    rec.up("Right", "the chicken wakes; wait for it")
    punch_next(rec, "punch the chicken", reach=2.2, rise=2.5)
    rec.down("Right")
    jump_at(rec, 50.8, "up the stands")
    rec.until_landed()
    rec.tap("Jump", "to their top")
    rec.until_landed()
    jump_at(rec, 61.6, "to the ledge over the water, and on into it")
    swim_out(rec, 85.4, "across the long pool and out")
    rec.until_x(86.6)
    rec.up("Right", "on the bank the second chicken wakes")
    punch_next(rec, "punch it", reach=2.2, rise=2.5)
    rec.down("Right")
    swim_out(rec, 113.4, "onto the narrow bank")
    rec.tap("Jump", "through the trophy over it and into the last pool")
    swim_out(rec, 129.4, "out onto the dry run")
    rec.until_x(131.5)
    rec.up("Right", "the last chicken wakes")
    punch_next(rec, "punch it", reach=2.2, rise=2.5)
    rec.down("Right", "to the ball and the goal")
    rec.until_x(158)
    finish(rec)


def thief_walked_away(rec, gap):
    """A test: the nearest thief ahead walks away from the player (faces right), `gap` or more ahead."""
    def test(d):
        px = rec.player(d)["position"][0]
        ahead = [o for o in thieves(d) if o["position"][0] > px]
        nearest = min(ahead, key=lambda o: o["position"][0]) if ahead else None
        return nearest is not None and nearest["localScale"][0] > 0 and nearest["position"][0] - px >= gap
    return test


def thieves(d):
    out = []

    def visit(objects):
        for o in objects:
            if "Ladrao" in o.get("behaviours", {}) and o["active"]:
                out.append(o)
            visit(o.get("children", []))
    visit(d["objects"])
    return out


def est2fase5(rec):
    rec.until_level()
    rec.down("Right")
    swim_out(rec, 31.4, "across the first stretch of canal")
    punch_next(rec, "catch the thief walking away and punch his back")
    swim_out(rec, 91.4, "the long swim, under the thieves' sight, and out")
    rec.until_landed()
    jump_at(rec, 93.0, "onto the stone wall")
    rec.until_landed()
    rec.up("Right", "on the wall the thief beyond cannot see the player: wait for his back")
    rec.until(thief_walked_away(rec, 6), "the thief walking away", 900)
    rec.down("Right")
    punch_next(rec, "down behind him and punch")
    jump_at(rec, 110.6, "up to the quay")
    rec.until_landed()
    jump_at(rec, 117.2, "onto the moving platform")
    rec.until_landed()
    rec.up("Right", "and ride it high over the water")
    rec.until(lambda d: rec.player(d)["position"][0] >= 136.5, "the platform near the far block", 600, max_step=16)
    rec.down("Right", "off the platform, down onto the far bank")
    rec.until(lambda d: rec.player(d)["behaviours"]["Jogador"]["noChao"] and rec.player(d)["position"][1] < -3,
              "the bank", 200)
    rec.tap("Jump", "over the block")
    punch_next(rec, "catch the last thief and punch him", rise=3)
    rec.until_x(164)
    finish(rec)


def est2fase6(rec):
    rec.until_level()
    rec.down("Right", "run: the stalactites fall behind")
    swim_out(rec, 43.4, "across the pool and out under the stalactite")
    punch_next(rec, "catch the thief walking away and punch his back")
    jump_at(rec, 74.6, "onto the step")
    rec.until_landed()
    rec.up("Right")
    rec.tap("Jump", "and the pillar, for the life")
    rec.wait(10)
    rec.down("Right")
    rec.until_landed()
    punch_next(rec, "the last thief", rise=3)
    rec.until_x(112)
    finish(rec)


PLANS = {
    "est1fase2": ("Est1Fase2Pre", est1fase2,
                  "Stadium 1, stage 2 (heights) from its entry scene (--scene Est1Fase2Pre) to the stored score, at 1/60 s.\n"
                  "Recorded by tools/levels/replays.py."),
    "est1fase3": ("Est1Fase3Pre", est1fase3,
                  "Stadium 1, stage 3 (puddles and chickens) from its entry scene (--scene Est1Fase3Pre) to the stored score, at 1/60 s.\n"
                  "Recorded by tools/levels/replays.py."),
    "est2fase5": ("Est2Fase5Pre", est2fase5,
                  "Stadium 2, stage 5 (the canal) from its entry scene (--scene Est2Fase5Pre) to the stored score, at 1/60 s.\n"
                  "Recorded by tools/levels/replays.py."),
    "est2fase6": ("Est2Fase6Pre", est2fase6,
                  "Stadium 2, stage 6 (the storm) from its entry scene (--scene Est2Fase6Pre) to the stored score, at 1/60 s.\n"
                  "Recorded by tools/levels/replays.py."),
    "est2fase1": ("Est2Fase1Pre", est2fase1,
                  "Stadium 2, stage 1 (the flooded stands) from its entry scene (--scene Est2Fase1Pre) to the stored score, at 1/60 s.\n"
                  "Recorded by tools/levels/replays.py."),
    "est3fase3": ("Est3Fase3Pre", est3fase3,
                  "Stadium 3, stage 3 (bridges over spikes) from its entry scene (--scene Est3Fase3Pre) to the stored\n"
                  "score, at 1/60 s, with the flying kick bought and chosen (--set ataque=2 --set voadora=1).\n"
                  "Recorded by tools/levels/replays.py.", ("ataque=2", "voadora=1")),
}


def main():
    binary = os.path.join(ROOT, "build", "varzeon")
    names = []
    for a in sys.argv[1:]:
        if os.path.sep in a:
            binary = a
        else:
            names.append(a)
    failed = False
    for name in names or sorted(PLANS):
        entry, plan, header = PLANS[name][:3]
        rec = Recorder(binary, entry, sets=PLANS[name][3] if len(PLANS[name]) > 3 else ())
        try:
            plan(rec)
            rec.write(os.path.join(REPLAYS, name + ".txt"), header)
            print("%s: %s (%d runs)" % (name, rec.state(), rec.runs))
        except ReplayError as e:
            print("%s: FAILED at frame %d: %s" % (name, rec.frame, e))
            failed = True
        finally:
            rec.close()
    sys.exit(1 if failed else 0)


if __name__ == "__main__":
    main()
