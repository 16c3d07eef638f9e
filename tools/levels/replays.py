#!/usr/bin/env python3
"""Records the stage replays kept with the tests (tests/scenarios/replays/), from plans written
as a player would describe a run: hold right, jump at the pit, wait for the runner, punch him.

    python3 tools/levels/replays.py [build/varzeon] [est1fase2 ...]

Re-run it after changing a stage or a rule the replays depend on; it says where a plan fails.
"""
import os
import sys

from pieces import ENEMIES
from recorder import Recorder, ReplayError, find

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
REPLAYS = os.path.join(ROOT, "tests", "scenarios", "replays")


def walk(objects):
    """Every object of a dump, depth first in scene order."""
    for o in objects:
        yield o
        yield from walk(o.get("children", []))


def having(d, behaviour, active_only=True):
    """The dump's objects that carry `behaviour` (only the active ones unless told otherwise)."""
    return [o for o in walk(d["objects"]) if behaviour in o.get("behaviours", {}) and (o["active"] or not active_only)]


def enemies(d):
    """(x, y, kind) of every enemy still standing."""
    out = []
    for o in walk(d["objects"]):
        kinds = [k for k in ENEMIES if k in o.get("behaviours", {})]
        if kinds and o["active"]:
            out.append((o["position"][0], o["position"][1], kinds[0]))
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


def kick_ready(d):
    """The flying kick is ready again (1.5 s after the last one began)."""
    return find(d["objects"], "Voadora")["behaviours"]["Voadora"]["podeVoadorar"]


def balls(d):
    """(x, y) of every kicked ball in flight."""
    return [(o["position"][0], o["position"][1]) for o in d["objects"] if "Couro" in o.get("behaviours", {})]


def kicker_just_kicked(d, x):
    """The ball kicker standing near x has kicked within the last second (his ball is not back)."""
    near = [o for o in having(d, "Craqueiro") if abs(o["position"][0] - x) < 1]
    return bool(near and near[0]["behaviours"]["Craqueiro"]["couro"])


def bullets(d):
    """(x, y) of every thief's bullet in flight."""
    return [(o["position"][0], o["position"][1]) for o in d["objects"] if "Bala" in o.get("behaviours", {})]


def jump_bullet(rec, note, reach=2.2, limit=600):
    """Waits until a bullet flies within `reach` in front of the player, jumps it and lands."""
    def near(d):
        p = rec.player(d)
        px = p["position"][0]
        facing = 1 if p["localScale"][0] > 0 else -1
        return any(0 <= (x - px) * facing <= reach for x, _ in bullets(d))
    rec.until(near, "a bullet within %.1f" % reach, limit, max_step=4)
    rec.tap("Jump", note)
    rec.until_landed()


def kick_next(rec, note, reach=2.6, limit=600, rise=1.2):
    """Waits until the kick is ready and an enemy is within its reach in front, kicks, and waits
    for the defeat."""
    beaten = rec.controller(rec.dump(rec.frame))["inimigosMortos"]
    near = enemy_within(rec, reach, rise)
    rec.until(lambda d: kick_ready(d) and near(d), "an enemy within %.1f, the kick ready" % reach, limit, max_step=8)
    rec.tap("F", note)
    rec.until_defeated(beaten + 1, 40)


def kick_ball(rec, note, reach=1.8, limit=600):
    """Waits until a kicked ball homing on the player comes within `reach` in front, the kick
    ready, and kicks it away."""
    def near(d):
        p = rec.player(d)
        px, py = p["position"][0], p["position"][1]
        facing = 1 if p["localScale"][0] > 0 else -1
        return kick_ready(d) and any(0 <= (x - px) * facing <= reach and abs(y - py) <= 1.5 for x, y in balls(d))
    rec.until(near, "a ball within %.1f, the kick ready" % reach, limit, max_step=4)
    rec.tap("F", note)
    rec.wait(2)


def referees(d):
    """Every referee still standing."""
    return having(d, "Juiz")


def referee_ahead(rec, d):
    """The nearest referee in front of the player (facing right), or None."""
    px = rec.player(d)["position"][0]
    ahead = [o for o in referees(d) if o["position"][0] >= px - 0.2]
    return min(ahead, key=lambda o: o["position"][0]) if ahead else None


def referee_walked_away(rec, gap):
    """A test: the nearest referee ahead walks away from the player, `gap` or more ahead."""
    def test(d):
        ref = referee_ahead(rec, d)
        return (ref is not None and ref["localScale"][0] > 0
                and ref["position"][0] - rec.player(d)["position"][0] >= gap)
    return test


def beat_referee(rec, note, reach=1.9, room=True, limit=900, chase=True):
    """Two punches for the referee ahead, 0.6 s apart (he takes two). One walking away is
    followed, unless `chase` is off (he rides a platform over a pit): then the player waits for
    him to come back. One coming on is met with Right let go; with room behind, the player backs
    off after the first punch so his card never reaches the player; without it, the first punch
    goes early, at the punch's longest reach (it slides forward as he walks into it)."""
    beaten = rec.controller(rec.dump(rec.frame))["inimigosMortos"]
    ref = referee_ahead(rec, rec.dump(rec.frame))
    coming_on = ref is not None and ref["localScale"][0] < 0
    first_reach = reach if room or not coming_on else 2.6
    if coming_on:
        rec.up("Right", "he comes on: wait for him")
    rec.until(enemy_within(rec, first_reach, 1.2), "a referee within %.1f" % first_reach, limit, max_step=4)
    if not coming_on:
        rec.up("Right")
    rec.tap("F", note + ": the first punch")
    first = rec.frame
    rec.wait(1)
    ref = referee_ahead(rec, rec.dump(rec.frame))
    if room and ref is not None and ref["localScale"][0] < 0:
        rec.down("Left", "he comes on: back off")
        rec.wait(24)
        rec.up("Left")
        rec.tap("Right", "and face him")
    rec.wait(max(0, first + 38 - rec.frame))
    d = rec.dump(rec.frame)
    if not enemy_within(rec, reach, 1.2)(d):
        ref = referee_ahead(rec, d)
        walking_away = chase and ref is not None and ref["localScale"][0] > 0
        if walking_away:
            rec.down("Right", "after him")
        rec.until(enemy_within(rec, reach, 1.2), "the referee within %.1f again" % reach, limit, max_step=4)
        if walking_away:
            rec.up("Right")
    rec.tap("F", "the second punch")
    rec.until_defeated(beaten + 1, 40)

def jump_at(rec, x, note):
    """Jumps when the player (running right) reaches x, or at once if it is already past it."""
    if rec.player(rec.dump(rec.frame))["position"][0] < x:
        rec.until_x(x)
    rec.tap("Jump", note)


def jump_and_land(rec, x, note):
    """jump_at, then waits for the landing."""
    jump_at(rec, x, note)
    rec.until_landed()


def jump_up(rec, x, note, release=20):
    """A running jump from x up onto a step a few tiles long: Right is let go `release` frames
    into the jump so the player comes down on the step instead of over it."""
    jump_at(rec, x, note)
    rec.wait(release)
    rec.up("Right")
    rec.until_landed()
    rec.down("Right")


def finish(rec):
    """Pushes the ball on into the goal and waits for the tally to store the score."""
    rec.until_goal()
    rec.up("Right", "the ball is in: the tally runs")
    rec.until_stored()


def rivals_ahead(rec, d, behaviour, within=20):
    """(how far ahead, whether it faces right) of every rival carrying `behaviour` up to
    `within` ahead of the player, nearest first."""
    px = rec.player(d)["position"][0]
    return sorted((o["position"][0] - px, o["localScale"][0] > 0) for o in having(d, behaviour)
                  if 0 < o["position"][0] - px <= within)


def rival_ahead(rec, behaviour, gap, away=True):
    """A test: the nearest rival carrying `behaviour` ahead of the player, `gap` or more ahead,
    walks away from him (faces right), or with away=False comes at him."""
    def test(d):
        near = rivals_ahead(rec, d, behaviour)
        return bool(near) and near[0][1] == away and near[0][0] >= gap
    return test


def look_out(rec, take_off, note, release=12):
    """A running jump from take_off onto a wall two tiles high just ahead, stopping on its top."""
    jump_at(rec, take_off, note)
    rec.wait(release)
    rec.up("Right")
    rec.until_landed()


def est1fase1(rec):
    rec.until_level()
    climb_ledge(rec, 3.4, 24, "up onto the first bricks")
    climb_ledge(rec, 9.4, 24, "and the second")
    rec.down("Right", "down to the ground")
    rec.until(lambda d: rec.player(d)["position"][1] < -3 and rec.player(d)["behaviours"]["Jogador"]["noChao"],
              "down on the ground", max_step=4)
    jump_and_land(rec, 20.4, "over the first pit")
    rec.until_x(28)
    rec.up("Right", "wait for the long-haired runner")
    punch_next(rec, "and punch him")
    rec.down("Right")
    jump_and_land(rec, 31.4, "over the broken glass")
    rec.until_x(41.5)
    rec.up("Right", "in the puddle: the chicken flies in")
    punch_next(rec, "punch it", reach=1.6, rise=2)
    rec.down("Right")
    jump_at(rec, 44.8, "out of the puddle, and on into the pool under the extra life's brick")
    swim_out(rec, 68.4, "swim up at the far wall and climb out")
    rec.until_landed()
    jump_up(rec, 74.6, "the stairs to the master trophy: the first")
    jump_up(rec, 79.4, "the second")
    jump_up(rec, 85.4, "the top, with the master trophy")
    rec.until_x(93)
    beat_referee(rec, "down behind the referee walking away")
    rec.down("Right")
    rec.until_x(104)
    rec.up("Right", "the second runner comes")
    punch_next(rec, "punch him")
    rec.down("Right")
    jump_and_land(rec, 106.4, "over the second broken glass")
    hop_on(rec, 117.4, "onto the moving platform as it leaves", 50)
    ride(rec, 129.4, "off to the far side")
    punch_next(rec, "catch the old man walking away and punch his head")
    rec.up("Right", "the second chicken flies in")
    punch_next(rec, "punch it", reach=1.6, rise=2)
    climb_ledge(rec, 164.6, 20, "a calm stretch, and onto the block")
    climb_ledge(rec, 169.6, 30, "up on the ledge over the way")
    rec.down("Right")
    jump_and_land(rec, 175.4, "over onto the terrace")
    rec.until_x(192.5)
    beat_referee(rec, "a referee walks at the player on the terrace")
    walk_up_to(rec, 3.2, "down into the dip, where an old man comes on")
    punch_next(rec, "punch his head", reach=1.6)
    rec.down("Right")
    jump_and_land(rec, 234.4, "out of the dip")
    jump_and_land(rec, 236.6, "up the step")
    jump_and_land(rec, 266.4, "and up to the high ground")
    rec.until_x(275)
    rec.up("Right", "a runner on the high ground")
    punch_next(rec, "punch him")
    rec.down("Right", "down the far side")
    rec.until_x(297.5)
    rec.up("Right", "the last chicken flies in")
    punch_next(rec, "punch it", reach=1.6, rise=2)
    rec.down("Right")
    jump_at(rec, 314.6, "over the short pit, and a calm run to the ball and the goal")
    finish(rec)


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
    jump_and_land(rec, 102.3, "up the stairs")
    rec.tap("Jump")
    rec.until_landed()
    rec.tap("Jump", "to the top of the tower")
    rec.until_landed()
    jump_at(rec, 111.4, "through the trophies high over the pit")
    rec.until_x(123.5)
    rec.up("Right", "down from the far ledge: the fourth runner comes")
    punch_next(rec, "punch him", rise=6)
    rec.down("Right")
    jump_and_land(rec, 148.6, "the climb: first step")
    rec.tap("Jump", "second")
    rec.until_landed()
    rec.tap("Jump", "third")
    rec.until_landed()
    rec.tap("Jump", "onto the top")
    rec.until_x(172)
    rec.up("Right", "a runner comes along the high ground")
    punch_next(rec, "punch him")
    rec.down("Right", "down the far side")
    rec.until_x(225)
    rec.up("Right", "a runner at the foot of the steps")
    punch_next(rec, "punch him")
    climb_ledge(rec, 241.6, 20, "onto the block")
    climb_ledge(rec, 247.6, 30, "up the floating ledges, out of the ground's view")
    climb_ledge(rec, 253.6, 30, "the second")
    climb_ledge(rec, 260.6, 30, "the third")
    climb_ledge(rec, 267.6, 30, "the lookout, with its trophies")
    rec.down("Right", "along it and down to the ground")
    rec.until_x(289)
    rec.up("Right", "the last runner comes")
    punch_next(rec, "punch him")
    climb_ledge(rec, 305.4, 24, "the stepping stones over the pit: the first")
    climb_ledge(rec, 311.4, 24, "the second")
    rec.down("Right")
    jump_at(rec, 317.4, "down to the far bank, and a calm run to the ball and the goal")
    finish(rec)


def est1fase4(rec):
    rec.until_level()
    rec.down("Right", "after the referee walking away")
    jump_and_land(rec, 2.6, "up the step")
    beat_referee(rec, "the first referee, from behind")
    rec.down("Right", "on over the block and down")
    rec.until_x(36)
    rec.up("Right", "the runner comes")
    punch_next(rec, "punch him")
    rec.down("Right")
    jump_at(rec, 46.4, "over the pit")
    rec.until_x(56)
    beat_referee(rec, "a referee coming on over open ground")
    rec.down("Right")
    jump_at(rec, 78.4, "onto the pitch's wall")
    rec.wait(12)
    rec.up("Right", "and stop on it")
    rec.until_landed()
    rec.until(referee_walked_away(rec, 3), "the first referee of the pitch walking away", 900)
    rec.down("Right", "down behind him")
    beat_referee(rec, "the third referee")
    beat_referee(rec, "the fourth")
    rec.down("Right")
    jump_and_land(rec, 102.4, "over the pitch's far wall")
    rec.until_x(116.6)
    beat_referee(rec, "a referee rides the platform over", chase=False)
    rec.down("Right")
    hop_on(rec, 117.6, "onto the platform as it leaves", 32)
    until_platform_near(rec, 0, 128.5, "the platform at the far bank")
    rec.down("Right", "step off onto the bank")
    run_to(rec, 130.6)
    beat_referee(rec, "the referee coming to the landing, the pit behind", room=False)
    rec.down("Right")
    run_to(rec, 152.6)
    rec.up("Right", "onto the second platform")
    until_platform_near(rec, 1, 160.5, "the platform at the far bank")
    rec.down("Right", "step off")
    rec.until_x(162.5)
    rec.up("Right", "a runner comes down off the step ahead")
    punch_next(rec, "punch him")
    rec.down("Right")
    jump_and_land(rec, 166.6, "up the step before the stairs")
    jump_up(rec, 175.4, "up the stairs")
    jump_up(rec, 181.4, "to the floating block")
    jump_up(rec, 187.2, "to the high ledge")
    rec.until_x(201)
    beat_referee(rec, "down on the step under the ledge, the last referee")
    rec.down("Right", "a calm run to the ball and the goal")
    finish(rec)


def est1fase5(rec):
    rec.until_level()
    rec.down("Right")
    jump_and_land(rec, 1.4, "up the step")
    rec.until_x(12)
    rec.up("Right", "an old man comes on, swinging his cane")
    punch_next(rec, "punch his head")
    rec.down("Right")
    jump_at(rec, 25.4, "off the step's end over the first bed of spikes")
    jump_and_land(rec, 40.4, "over the second, onto the old man's island")
    punch_next(rec, "catch him and punch his head")
    jump_at(rec, 53.4, "over the third bed")
    jump_up(rec, 60.6, "onto the block")
    run_to(rec, 72.2)
    rec.up("Right", "onto the platform, which starts as the player steps on")
    until_platform_near(rec, 0, 78.5, "the platform at the far bank")
    rec.down("Right", "step off")
    jump_up(rec, 80.6, "up the step", release=14)
    rec.up("Right", "an old man comes on")
    punch_next(rec, "punch his head")
    rec.down("Right")
    jump_at(rec, 89.6, "over the block")
    run_to(rec, 102.2)
    rec.up("Right", "onto the platform over the long bed")
    punch_next(rec, "the old man comes to the landing: punch his head before his cane sweeps the platform")
    until_platform_near(rec, 1, 112.5, "the platform at the landing")
    rec.down("Right", "step off")
    jump_and_land(rec, 132.4, "over the short bed")
    jump_and_land(rec, 139.0, "up the step to the stairs")
    jump_up(rec, 148.4, "up the stairs")
    jump_up(rec, 153.4, "to the first ledge")
    jump_up(rec, 163.2, "to the second")
    rec.until_x(172)
    rec.up("Right", "down on the ground: an old man")
    punch_next(rec, "punch his head")
    rec.down("Right")
    run_to(rec, 202.4)
    rec.tap("Jump", "the stepping stones: onto the first")
    rec.until_landed()
    rec.tap("Jump", "the second")
    rec.until_landed()
    rec.tap("Jump", "the broad stone")
    rec.until_landed()
    run_to(rec, 228.4)
    rec.tap("Jump", "over the last bed")
    jump_up(rec, 240.6, "a calm stretch: onto the block")
    run_to(rec, 254.2)
    rec.up("Right", "onto the platform, which starts as the player steps on")
    until_platform_near(rec, 2, 264.5, "the platform at the far bank")
    rec.down("Right", "step off")
    jump_and_land(rec, 268.6, "up the step")
    rec.until_x(276)
    rec.up("Right", "the last old man comes on")
    punch_next(rec, "punch his head")
    rec.down("Right", "a calm run to the ball and the goal")
    finish(rec)


def platforms(d):
    """x of every moving platform, in the order the stage places them."""
    return [o["position"][0] for o in having(d, "Movel", active_only=False)]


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
    rec.down("Right", "a calm stretch under the stands")
    hop_on(rec, 149.3, "the second half: onto the bridge waiting at the near wall", 44)
    ride(rec, 165.2, "and jump from it up onto the high bank")
    rec.up("Right", "the pig paces the bank: let it come")
    punch_next(rec, "kick the pig", reach=2.6)
    rec.down("Right")
    run_to(rec, 203.5)
    rec.up("Right", "down off the bank: wait for the last bridge")
    board(rec, 6, 207.5, 207.6, "step onto it")
    ride(rec, 215.3, "off at the far wall")
    rec.down("Right", "a calm run to the ball and the goal")
    finish(rec)


def est1fase3(rec):
    rec.until_level()
    rec.down("Right", "through the first puddle")
    jump_and_land(rec, 15.0, "and hop out of its hollow")
    jump_and_land(rec, 17.6, "up the step")
    run_to(rec, 20.5)
    rec.up("Right", "the first chicken flies in")
    punch_next(rec, "punch it", reach=1.6, rise=1.5)
    rec.down("Right")
    jump_at(rec, 45.0, "down off the step, and over the pit")
    rec.until_x(57.5)
    rec.up("Right", "the chicken over the long puddle wakes: wait for it in the water")
    punch_next(rec, "punch it", reach=1.6, rise=1.5)
    rec.down("Right", "wade through")
    jump_at(rec, 65.0, "out of the puddle")
    jump_at(rec, 75.8, "into the pool")
    rec.until_x(85)
    rec.down("Jump", "swim up at the far bank")
    rec.until(lambda d: rec.player(d)["position"][1] > -3.4 and rec.player(d)["position"][0] > 86, "out of the pool")
    rec.up("Jump")
    rec.up("Right", "the chicken over the bank")
    punch_next(rec, "punch it", reach=1.6, rise=1.5)
    rec.down("Right")
    rec.until_x(97.5)
    rec.up("Right", "the chicken over the third puddle: wait for it in the water")
    punch_next(rec, "punch it", reach=1.6, rise=1.5)
    rec.down("Right")
    jump_and_land(rec, 103.0, "out of the third puddle")
    jump_up(rec, 105.2, "up the step", release=14)
    run_to(rec, 108)
    rec.up("Right", "a runner")
    punch_next(rec, "punch him")
    rec.down("Right")
    jump_and_land(rec, 123.0, "down off the step, over the first pit, into the puddle")
    rec.up("Right", "the chicken guarding the puddle comes")
    punch_next(rec, "punch it", reach=1.6, rise=1.5)
    rec.down("Right")
    jump_at(rec, 134.6, "out of the puddle over the second pit")
    jump_at(rec, 144.2, "onto the block")
    rec.until_x(163.5)
    rec.up("Right", "two chickens over the last puddle: wait for them in the water")
    punch_next(rec, "the first", reach=1.6, rise=1.5)
    rec.down("Right", "into the puddle")
    rec.until_x(167)
    rec.up("Right", "the second wakes")
    punch_next(rec, "punch it", reach=1.6, rise=2)
    rec.down("Right")
    jump_and_land(rec, 175.0, "out of the puddle")
    jump_and_land(rec, 177.4, "up the step that runs on into the terrace")
    rec.until_x(210)
    rec.up("Right", "in the terrace's puddle: a chicken flies in")
    punch_next(rec, "punch it", reach=1.6, rise=1.5)
    rec.down("Right", "wade on")
    jump_at(rec, 227.0, "out of the terrace's puddle")
    run_to(rec, 234.4)
    rec.tap("Jump", "down over the pit")
    rec.until_landed()
    jump_and_land(rec, 248.2, "over the block")
    rec.down("Right", "a calm run to the ball and the goal")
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
    jump_and_land(rec, 50.8, "up the stands")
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
    rec.down("Right")
    jump_and_land(rec, 159.4, "onto the first stepping stone")
    jump_and_land(rec, 167.4, "to the next")
    jump_and_land(rec, 175.4, "and the last")
    jump_and_land(rec, 183.4, "onto the far side of the pond, and a calm wade through the long puddle")
    jump_at(rec, 224.6, "out of the puddle")
    rec.until_x(234)
    finish(rec)


def est2fase3(rec):
    rec.until_level()
    rec.down("Right", "run: every stalactite falls behind")
    jump_at(rec, 37.2, "out of the puddle")
    punch_next(rec, "the long-haired runner")
    swim_out(rec, 71.4, "swim up at the far wall of the pool and climb out under the stalactite")
    punch_next(rec, "the second runner, hopping")
    jump_at(rec, 91.0, "over the step")
    punch_next(rec, "the runner on the bank before the cellar")
    jump_at(rec, 133.6, "dive into the flooded cellar")
    swim_out(rec, 163.4, "onto the island")
    jump_at(rec, 166.0, "through the arc over the island and into the second swim")
    swim_out(rec, 205.4, "out under the last stalactite")
    punch_next(rec, "the runner at the foot of the terraces")
    jump_up(rec, 224.6, "up the terraces", 24)
    jump_up(rec, 230.6, "", 24)
    jump_up(rec, 236.6, "", 24)
    jump_up(rec, 242.6, "to the walkway on top", 24)
    punch_next(rec, "the runner on the walkway comes")
    jump_up(rec, 250.6, "to the ledge above it, then down the far side to the long puddle", 20)
    jump_at(rec, 317.2, "out of the puddle")
    finish(rec)


RAFT_FAR = 330.5  # Est2Fase4's raft against the block on the far bank


def est2fase4(rec):
    rec.until_level()
    rec.down("Right", "a drunkard throws 2 s after the player comes near: run straight at each")
    punch_next(rec, "the first drunkard, alone on the sand")
    jump_at(rec, 24.4, "over the broken glass")
    jump_up(rec, 37.2, "up onto the bar counter, landing short of the drunkard on it", 20)
    punch_next(rec, "punch him")
    jump_at(rec, 56.2, "over the pit")
    punch_next(rec, "the first of the pair")
    jump_at(rec, 83.0, "over the glass between them")
    punch_next(rec, "the second")
    jump_at(rec, 98.3, "over the second pit, through the master trophy")
    punch_next(rec, "onto the drunkard beyond it", rise=3)
    jump_and_land(rec, 110.6, "up the step")
    jump_at(rec, 127.6, "down off it and dive into the sea")
    swim_out(rec, 173.4, "out onto the far beach")
    rec.until_landed()
    jump_up(rec, 175.0, "onto the step up from the beach", 20)
    jump_up(rec, 182.6, "on to the boardwalk's step", 20)
    jump_up(rec, 186.6, "and the boardwalk", 20)
    punch_next(rec, "the drunkard on the boardwalk")
    jump_at(rec, 208.4, "over the glass, and off the boardwalk's end")
    jump_at(rec, 259.4, "out of the tide pools")
    jump_up(rec, 268.6, "up the lifeguard tower", 20)
    jump_up(rec, 272.6, "", 20)
    jump_up(rec, 276.6, "to its top", 20)
    punch_next(rec, "down the far side: the drunkard at its foot", rise=3)
    jump_up(rec, 304.4, "up onto the jetty", 20)
    run_to(rec, 308.1)
    rec.up("Right", "stop a few steps back from its edge: the raft brings a drunkard over")
    rec.until(lambda d: bottles(d), "his bottle, thrown where the player stands", 900, max_step=2)
    rec.down("Right", "run to the edge, under the bottle's arc")
    run_to(rec, 310.4)
    rec.up("Right")
    punch_next(rec, "punch him as the raft comes in")
    rec.down("Right", "onto the raft as it turns back")
    rec.until(lambda d: rec.player(d)["position"][0] >= platforms(d)[0] - 0.3, "on the raft", 120, max_step=2)
    rec.up("Right", "and ride it over")
    until_platform_near(rec, 0, RAFT_FAR, "the raft at the far bank")
    rec.down("Right", "off over the block, a calm run to the ball and the goal")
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
    """Every thief still standing."""
    return having(d, "Ladrao")


def est2fase2(rec):
    rec.until_level()
    rec.down("Right")
    punch_next(rec, "the first thief walks away: punch him from behind")
    jump_at(rec, 27.0, "onto the first cover")
    rec.wait(23)
    rec.up("Right", "and wait on top, out of the second thief's sight")
    rec.until_landed()
    rec.until(thief_walked_away(rec, 5), "the second thief walking away", 900)
    rec.down("Right", "he turned at the wall: drop behind him")
    punch_next(rec, "and punch")
    jump_at(rec, 46.4, "over the pit")
    rec.until_landed()
    jump_at(rec, 56.2, "up onto the raised stretch")
    jump_bullet(rec, "the third thief fires: jump the bullet and him")
    rec.up("Right")
    rec.down("Left", "he keeps facing the other way")
    punch_next(rec, "punch his back")
    rec.up("Left")
    rec.down("Right")
    jump_at(rec, 87.0, "up the step onto the last cover")
    rec.wait(21)
    rec.up("Right")
    rec.until_landed()
    rec.tap("Jump", "for the trophies above it, drifting to the cover's middle under them")
    rec.down("Right")
    rec.wait(6)
    rec.up("Right")
    rec.until_landed()
    rec.until(thief_walked_away(rec, 6), "the last thief walking away", 900)
    rec.down("Right", "drop behind him")
    punch_next(rec, "and punch")
    jump_at(rec, 102.2, "over the hump to the yard's bank")
    jump_at(rec, 117.6, "dive into the flooded yard")
    swim_out(rec, 149.4, "under the thieves' sight, and out")
    punch_next(rec, "the thief on the far bank walking away")
    jump_up(rec, 174.6, "up the stairs", 24)
    jump_up(rec, 180.6, "", 24)
    jump_up(rec, 186.6, "onto the roof", 24)
    jump_at(rec, 196.6, "onto the chimney")
    rec.wait(16)
    rec.up("Right", "the chimney hides the player from the thief on the roof")
    rec.until_landed()
    rec.until(thief_walked_away(rec, 4), "the roof's thief walking away", 900)
    rec.down("Right", "down behind him")
    punch_next(rec, "and punch")
    jump_at(rec, 222.4, "over the parapet and down the far side")
    jump_at(rec, 245.6, "into the drain")
    swim_out(rec, 271.4, "and out")
    punch_next(rec, "the last thief walking away")
    finish(rec)


def est2fase5(rec):
    rec.until_level()
    rec.down("Right")
    swim_out(rec, 31.4, "across the first stretch of canal")
    punch_next(rec, "catch the thief walking away and punch his back")
    swim_out(rec, 91.4, "the long swim, under the thieves' sight, and out")
    rec.until_landed()
    jump_and_land(rec, 93.0, "onto the stone wall")
    rec.up("Right", "on the wall the thief beyond cannot see the player: wait for his back")
    rec.until(thief_walked_away(rec, 6), "the thief walking away", 900)
    rec.down("Right")
    punch_next(rec, "down behind him and punch")
    jump_and_land(rec, 110.6, "up to the quay")
    jump_and_land(rec, 117.2, "onto the moving platform")
    rec.up("Right", "and ride it high over the water")
    rec.until(lambda d: rec.player(d)["position"][0] >= 136.5, "the platform near the far block", 600, max_step=16)
    rec.down("Right", "off the platform, down onto the far bank")
    rec.until(lambda d: rec.player(d)["behaviours"]["Jogador"]["noChao"] and rec.player(d)["position"][1] < -3,
              "the bank", 200)
    rec.tap("Jump", "over the block")
    punch_next(rec, "catch the last thief and punch him", rise=3)
    jump_and_land(rec, 178.6, "up to the second quay")
    jump_and_land(rec, 185.2, "onto the barge")
    rec.up("Right", "and ride it down the long basin")
    for x in (204, 210):
        rec.until(lambda d: rec.player(d)["position"][0] >= x, "under a trophy over the basin", 900, max_step=4)
        rec.tap("Jump", "jump straight up from the deck's front for it; the barge slides on under the player")
        rec.until_landed()
        rec.down("Right", "walk back to the deck's front")
        rec.until(lambda d: rec.player(d)["position"][0] - platforms(d)[1] >= 0.5, "at the deck's front", 120, max_step=2)
        rec.up("Right")
    rec.until(lambda d: rec.player(d)["position"][0] >= 222.5, "the barge near the far block", 900, max_step=16)
    rec.down("Right", "off the barge, down onto the far bank")
    rec.until(lambda d: rec.player(d)["behaviours"]["Jogador"]["noChao"] and rec.player(d)["position"][1] < -3,
              "the bank", 200)
    rec.tap("Jump", "over the block, and a calm towpath")
    rec.until_x(278)
    finish(rec)


def est2fase6(rec):
    rec.until_level()
    rec.down("Right", "run: the stalactites fall behind")
    swim_out(rec, 43.4, "across the pool and out under the stalactite")
    punch_next(rec, "catch the thief walking away and punch his back")
    jump_and_land(rec, 74.6, "onto the step")
    rec.up("Right")
    rec.tap("Jump", "and over the pillar")
    rec.wait(10)
    rec.down("Right")
    rec.until_landed()
    punch_next(rec, "the second thief", rise=3)
    jump_at(rec, 121.6, "dive into the flood")
    swim_out(rec, 167.4, "the long swim, under the thief's sight, and out")
    rec.until_landed()
    jump_at(rec, 169.0, "onto the wall")
    rec.wait(12)
    rec.up("Right", "on the wall the thief beyond cannot see the player: wait for his back")
    rec.until_landed()
    rec.until(thief_walked_away(rec, 7), "the thief walking away", 900)
    rec.down("Right", "down behind him, under the stalactites")
    punch_next(rec, "and punch")
    jump_and_land(rec, 198.4, "over the block")
    jump_up(rec, 206.6, "up the wrecked stands", 24)
    jump_up(rec, 212.6, "", 24)
    jump_up(rec, 218.6, "", 24)
    jump_up(rec, 224.6, "to the walkway", 24)
    punch_next(rec, "the drunkard on the walkway: reach him before he throws")
    jump_at(rec, 273.6, "down the far side and into the last swim")
    swim_out(rec, 299.4, "out under the stalactite")
    punch_next(rec, "the last thief walking away under the stalactites")
    finish(rec)


def punch_twice(rec, note, reach=1.15, rise=1.2, limit=600):
    """A referee takes two punches: one when he comes within reach, then a step back while the
    punch gets ready again (0.6 s) and he keeps coming, a turn to face him, the second punch."""
    beaten = rec.controller(rec.dump(rec.frame))["inimigosMortos"]
    rec.until(enemy_within(rec, reach, rise), "a referee within %.1f" % reach, limit, max_step=8)
    rec.tap("F", note)
    rec.wait(2)
    rec.down("Left", "step back before he shows his card")
    rec.wait(24)
    rec.up("Left")
    rec.wait(8)
    rec.down("Right", "face him")
    rec.wait(3)
    rec.up("Right")
    rec.until(enemy_within(rec, reach, rise), "the referee again", limit, max_step=8)
    rec.tap("F", "and punch him again")
    rec.until_defeated(beaten + 1, 40)


def walk_up_to(rec, gap, note):
    """Walks right until an enemy is `gap` ahead, then lets go of Right."""
    rec.down("Right", note)
    rec.until(enemy_within(rec, gap), "an enemy %.1f ahead" % gap, max_step=8)
    rec.up("Right")


def hop_off(rec, index, wall_at, release, note):
    """Rides the index-th platform until it comes to the wall ahead (its middle at wall_at), then
    jumps off onto the ground there, letting go of Right `release` frames into the jump."""
    until_platform_near(rec, index, wall_at, "the platform at the wall")
    rec.down("Right")
    rec.tap("Jump", note)
    rec.wait(release)
    rec.up("Right")
    rec.until_landed()


def climb_ledge(rec, take_off, release, note):
    """Runs to take_off at a ledge's end and jumps up onto the next ledge, letting go of Right
    `release` frames into the jump so as to come down on it."""
    rec.down("Right")
    run_to(rec, take_off)
    rec.tap("Jump", note)
    rec.wait(release)
    rec.up("Right")
    rec.until_landed()


def est1fase6(rec):
    rec.until_level()
    rec.down("Right")
    jump_and_land(rec, 1.6, "up the step")
    rec.until_x(14.5)
    rec.up("Right", "a pair of runners comes")
    punch_next(rec, "punch the first")
    rec.down("Right")
    rec.until_x(19.5)
    rec.up("Right", "the second wakes")
    punch_next(rec, "punch him")
    rec.down("Right")
    jump_at(rec, 31.0, "off the step's end over both piles of glass")
    jump_and_land(rec, 42.8, "over the first pit")
    jump_and_land(rec, 49.9, "and the second")
    rec.up("Right", "two chickens over the puddle")
    punch_next(rec, "punch the first", reach=1.6, rise=1.5)
    rec.down("Right", "into the puddle")
    rec.until_x(60.5)
    rec.up("Right")
    punch_next(rec, "and the second", reach=1.6, rise=2)
    rec.down("Right", "wade through")
    jump_at(rec, 76.4, "into the pool")
    swim_out(rec, 91.4, "across and out")
    rec.until_landed()
    jump_and_land(rec, 94.2, "over the block")
    rec.up("Right", "two referees: the first comes")
    punch_twice(rec, "punch him")
    rec.down("Right")
    rec.until_x(106.5)
    rec.up("Right", "the second wakes")
    punch_twice(rec, "punch him")
    rec.down("Right")
    hop_on(rec, 121.3, "onto the first platform, which leads the way", 40)
    hop_off(rec, 0, 134.5, 36, "hop off onto the first pillar")
    rec.down("Right")
    hop_on(rec, 138.3, "onto the second platform, which starts as the player comes", 30)
    hop_off(rec, 1, 151.5, 36, "hop off onto the second pillar")
    rec.down("Right")
    hop_on(rec, 155.3, "onto the last one", 30)
    hop_off(rec, 2, 166.5, 36, "hop off onto the far bank")
    jump_and_land(rec, 168.6, "up the step to the old men")
    walk_up_to(rec, 3.2, "up to the first of two old men")
    punch_next(rec, "punch him on the head", reach=1.6)
    walk_up_to(rec, 3.2, "and the second")
    punch_next(rec, "punch him too", reach=1.6)
    climb_ledge(rec, 192.0, 30, "the rest, and up the ledges into the dark")
    climb_ledge(rec, 196.4, 30, "the second ledge")
    climb_ledge(rec, 201.4, 30, "the third")
    climb_ledge(rec, 206.4, 30, "the fourth")
    climb_ledge(rec, 211.4, 30, "the top, with the master trophy")
    rec.down("Right", "down to the ball and the goal")
    finish(rec)


def beat_kicker(rec, note, stand_at=None, room=24, limit=600):
    """Beats the kicker ahead, kicking whichever comes within reach first, a ball or him (a
    running kick at a ball carries on into a kicker close behind it and beats both). The player
    stops at stand_at (at once with True) to meet the first ball standing, and whenever the kick
    is not ready backs off for `room` frames and waits for it."""
    beaten = rec.controller(rec.dump(rec.frame))["inimigosMortos"]
    ahead = enemy_within(rec, 3.0, 1.2)

    def near(d):
        p = rec.player(d)
        px, py = p["position"][0], p["position"][1]
        return ahead(d) or any(0 <= x - px <= 1.8 and abs(y - py) <= 1.5 for x, y in balls(d))

    def won(d):
        return rec.controller(d)["inimigosMortos"] > beaten
    standing = stand_at is not None
    if standing:
        if stand_at is not True:
            rec.until_x(stand_at)
        rec.up("Right", "stand and meet his ball")
    while not won(rec.dump(rec.frame)):
        if not kick_ready(rec.dump(rec.frame)):
            rec.up("Right")
            if room:
                rec.down("Left", "back off while the kick is not ready")
                rec.wait(room)
                rec.up("Left")
            if not kick_ready(rec.dump(rec.frame)):
                rec.until(kick_ready, "the kick ready again", 200, max_step=4)
        if not standing:
            rec.down("Right", "at him")
        rec.until(lambda d: near(d) or won(d), "the kicker or his ball within reach", limit, max_step=2)
        if won(rec.dump(rec.frame)):
            break
        rec.tap("F", note)
        note, standing = "", False
        rec.wait(25)
    rec.down("Right")


def est3fase2(rec):
    rec.until_level()
    rec.down("Right")
    beat_kicker(rec, "the first kicker, alone on the flat: his ball, then him")
    rec.down("Right")
    jump_and_land(rec, 34.4, "up the first terrace")
    jump_up(rec, 44.4, "and the second, short of its kicker", release=12)
    beat_kicker(rec, "the kicker there", stand_at=True, room=0)
    rec.down("Right")
    jump_up(rec, 54.4, "onto the top terrace", release=12)
    beat_kicker(rec, "ball and kicker", stand_at=True, room=0)
    rec.down("Right", "down the terraces")
    rec.until_x(90)
    beat_kicker(rec, "the last kicker at their foot")
    rec.down("Right")
    jump_and_land(rec, 123.4, "the crossing: onto the first pillar")
    jump_up(rec, 133.4, "and the second, broad", release=26)
    jump_and_land(rec, 145.2, "over the last pit, the kicker beyond in view")
    beat_kicker(rec, "he wakes: meet his ball standing, then him", stand_at=True)
    rec.down("Right", "a calm stretch")
    jump_and_land(rec, 198.4, "the high terraces: up the first")
    jump_and_land(rec, 208.4, "the second")
    jump_and_land(rec, 218.4, "and the top, where a kicker waits")
    beat_kicker(rec, "meet his ball, then him")
    jump_and_land(rec, 249.2, "the high crossing: onto the pillar")
    jump_up(rec, 259.2, "and over to the far side, short of the last kicker", release=26)
    beat_kicker(rec, "he wakes: meet his ball standing, then him", stand_at=True, room=0)
    rec.down("Right", "down the terraces")
    hop_on(rec, 303.3, "onto the platform waiting over the spikes", 44)
    rec.down("Left", "back to the platform's rear, so the kick carries the rider no further than its front")
    rec.until(lambda d: rec.player(d)["position"][0] - platforms(d)[0] <= -1.0, "at the platform's rear", 60, max_step=1)
    rec.up("Left")
    rec.tap("Right", "face the landing")
    kick_ball(rec, "the kicker at the landing kicks at the rider: kick his ball away from the platform", reach=3.2)
    until_platform_near(rec, 0, 316.5, "the platform at the landing")
    rec.down("Right", "step off")
    run_to(rec, 318.4)
    beat_kicker(rec, "his next ball, and on into him", stand_at=True, room=0)
    rec.down("Right", "a calm run to the ball and the goal")
    finish(rec)


def drop_in_behind_pigs(rec, gap, spread, note):
    """From the top of a pen wall, out of its two pigs' low sight, waits until both walk away,
    the nearer `gap` or more ahead and the other `spread` or more, then drops in behind them and
    runs after the nearer (Right held): the other is beaten after it turns at the far wall."""
    def test(d):
        pigs = rivals_ahead(rec, d, "Porco")
        return len(pigs) >= 2 and pigs[0][1] and pigs[1][1] and pigs[0][0] >= gap and pigs[1][0] >= spread
    rec.until(test, "both pigs walking away", 1200, max_step=8)
    rec.down("Right", note)


def est3fase1(rec):
    rec.until_level()
    rec.down("Right")
    jump_and_land(rec, 2.6, "up the step that runs on into the first pen's wall, and drop in")
    kick_next(rec, "kick the pig in its pen")
    jump_and_land(rec, 28.4, "over the far wall")
    jump_and_land(rec, 37.4, "over the pit")
    kick_next(rec, "the pig beyond it charges: kick it")
    jump_and_land(rec, 54.4, "over the pen's far wall")
    run_to(rec, 66.8)
    rec.up("Right", "along the step onto the wide pen's wall, out of its pigs' sight")
    drop_in_behind_pigs(rec, 3, 10, "both pigs walk away: drop in behind them")
    kick_next(rec, "catch the nearer and kick its back")
    rec.up("Right", "the other turns at the far wall: let it come")
    kick_next(rec, "and kick it as it charges", limit=900)
    rec.down("Right")
    jump_up(rec, 86.4, "onto the far wall", release=12)
    climb_ledge(rec, 89.6, 40, "up the stands over the calm stretch")
    climb_ledge(rec, 96.6, 36, "")
    climb_ledge(rec, 102.6, 36, "")
    climb_ledge(rec, 108.6, 36, "to the top")
    rec.down("Right", "and down the far side")
    hop_on(rec, 149.3, "onto the platform waiting over the spikes", 44)
    ride(rec, 157.2, "off before it reaches the far wall")
    jump_and_land(rec, 160.6, "up the step")
    run_to(rec, 174.8)
    rec.up("Right", "along it onto the long pen's wall")
    rec.until(rival_ahead(rec, "Porco", 6, away=False), "its pig coming at the wall", 900, max_step=8)
    rec.down("Right", "it comes: drop in and run at it")
    kick_next(rec, "kick it as it charges", limit=900)
    jump_and_land(rec, 196.4, "out over the far wall")
    run_to(rec, 212.2)
    rec.up("Right", "along the step onto the last pen's wall")
    drop_in_behind_pigs(rec, 3, 10, "both pigs walk away: drop in behind them")
    kick_next(rec, "catch the nearer and kick its back")
    rec.up("Right", "the other turns at the far wall: let it come")
    kick_next(rec, "and kick it as it charges", limit=900)
    rec.down("Right")
    jump_and_land(rec, 232.4, "out over the far wall")
    rec.up("Right", "the pig beyond the second pit paces to its edge")
    rec.until(rival_ahead(rec, "Porco", 6), "the pig walking away from the edge", 900, max_step=8)
    rec.down("Right", "after it")
    jump_and_land(rec, 241.4, "over the pit")
    kick_next(rec, "and kick its back")
    jump_and_land(rec, 256.4, "over the pen's far wall")
    run_to(rec, 271.5)
    rec.up("Right", "wait for the platform coming over the spikes")
    board(rec, 1, 275.5, 275.6, "step onto it")
    ride(rec, 285.3, "off at the far wall")
    rec.down("Right", "a calm run to the ball and the goal")
    jump_and_land(rec, 290.6, "up the step")
    finish(rec)


def pig_and_referee(rec, pit_at):
    """The third stadium's pair under a stand (stadium3.pig_and_referee, its pit at pit_at): over
    the pit and the block, then stop and kick the pig and the referee as they come."""
    jump_and_land(rec, pit_at - 1.0, "over the pit, through the arc")
    jump_and_land(rec, pit_at + 9.4, "over the block")
    rec.up("Right", "a pig and a referee walk at the player together")
    kick_next(rec, "the pig")
    kick_next(rec, "and the referee")
    rec.down("Right")


def est3fase4(rec):
    rec.until_level()
    rec.down("Right")
    jump_and_land(rec, 8.4, "over the block")
    rec.up("Right", "the referee walks at the player")
    kick_next(rec, "kick him")
    rec.down("Right")
    rec.until_x(32.5)
    rec.until_landed()
    rec.tap("Jump", "down into the dip for its trophies, and out")
    rec.until_landed()
    jump_and_land(rec, 36.4, "over the block at the pitch's end")
    kick_next(rec, "the pig comes at the player with the thief behind it: one kick takes both")
    rec.until_defeated(3, 40)
    jump_and_land(rec, 74.6, "over the pit, through the arc")
    kick_next(rec, "the referee under the terrace")
    rec.until_x(99.5)
    rec.until(lambda d: kick_ready(d) and kicker_just_kicked(d, 106),
              "the kicker's ball, which ends on the terrace's edge", 300, max_step=8)
    rec.wait(20)
    rec.tap("Jump", "up onto the terrace before his next kick")
    rec.until_landed()
    kick_next(rec, "kick the kicker", reach=3.5)
    rec.up("Right", "wait on the terrace for the kick to be ready again")
    rec.until(kick_ready, "the kick ready", 120)
    rec.down("Right")
    kick_next(rec, "down in the pen, the pig")
    kick_ball(rec, "the ball from the kicker behind it, and on into him")
    rec.until_defeated(7, 40)
    jump_at(rec, 138.4, "over the pen's wall")
    jump_and_land(rec, 147.4, "up the block")
    rec.tap("Jump", "and the tower")
    rec.wait(12)
    rec.up("Right")
    rec.until_landed()
    rec.down("Right")
    jump_and_land(rec, 155.4, "the long jump to the stand")
    jump_at(rec, 172.4, "down, and over the block")
    kick_next(rec, "down on the ground, the referee walks at the player", limit=900)
    jump_bullet(rec, "the thief beyond him shoots: jump the bullet and him")
    rec.up("Right")
    rec.down("Left", "turn and catch him walking away")
    kick_next(rec, "kick his back")
    rec.up("Left")
    rec.down("Right", "the second half")
    pig_and_referee(rec, 212)
    jump_and_land(rec, 246.4, "over the pen's wall")
    kick_next(rec, "the pen's pig")
    jump_at(rec, 272.4, "out over the pen's far wall; a calm run to the ball and the goal")
    finish(rec)


def climb_steps(rec, n, note):
    """Jumps up n steps in a row, each from where the last one landed."""
    for i in range(n):
        rec.until_landed()
        rec.tap("Jump", note if i == 0 else "")
    rec.until_landed()


def bottles(d):
    return [o for o in d["objects"] if "Litrao" in o.get("behaviours", {})]


def let_bottle_break(rec, note, limit=400):
    """Stands still until the drunkard above throws and his bottle has broken."""
    rec.until(lambda d: bottles(d), "a bottle thrown", limit, max_step=2)
    rec.up("Right", note)
    rec.until(lambda d: not bottles(d), "the bottle broken", 200, max_step=2)
    rec.down("Right")


def climb_to(rec, y, limit=8):
    """Jumps up step after step (Right held) until the player stands at height y or above."""
    rec.until_landed()
    for _ in range(limit):
        if rec.player(rec.dump(rec.frame))["position"][1] >= y:
            return
        rec.tap("Jump")
        rec.until_landed()
    raise ReplayError("still below %g after %d steps: %s" % (y, limit, rec.state()))


def est3fase5(rec):
    """The long climb with the punch: every drunkard is beaten at arm's length, each reached
    between two of his bottles."""
    rec.until_level()
    rec.down("Right")
    jump_at(rec, 14.6, "the first flight: broad steps")
    climb_steps(rec, 3, "on up, under the drunkard's bottles")
    punch_next(rec, "the drunkard at the top: punch him", reach=1.8, rise=1.5, limit=300)
    jump_at(rec, 48.4, "run on under the stalactites: the steep flight")
    climb_steps(rec, 2, "on up")
    rec.up("Right")
    rec.down("Left", "back to the step's edge...")
    rec.until_x(54.4)
    rec.tap("Jump", "...and a jump back up onto the slab over the landing")
    rec.until_landed()
    rec.until_x(36.2)
    rec.up("Left", "its row of trophies")
    rec.down("Right", "back along it and down onto the flight")
    rec.until(lambda d: rec.player(d)["position"][0] > 50.5, "off the slab", 300)
    climb_to(rec, 14.5)
    let_bottle_break(rec, "the drunkard at the top throws: stand and let the bottle fall short")
    rec.up("Right")
    rec.until(lambda d: bottles(d), "his next bottle thrown", 200, max_step=2)
    rec.down("Right")
    rec.tap("Jump", "as he throws the next, on up under it")
    rec.until_landed()
    rec.tap("Jump", "onto the last step and straight at him")
    punch_next(rec, "punch him", reach=1.8, rise=1.5, limit=300)
    rec.up("Right", "stop while his last bottle comes down")
    rec.until(lambda d: not bottles(d), "his last bottle broken", 200, max_step=2)
    rec.down("Right")
    jump_at(rec, 86.6, "run under the stalactites: the last flight")
    climb_steps(rec, 3, "on up")
    let_bottle_break(rec, "the drunkard at the top throws: let the bottle fall short")
    rec.tap("Jump", "then on up")
    climb_steps(rec, 1, "")
    rec.tap("Jump", "onto the last step and straight at him")
    punch_next(rec, "punch him", reach=1.8, rise=1.5, limit=300)
    rec.up("Right", "stop while his last bottle comes down")
    rec.until(lambda d: not bottles(d), "his last bottle broken", 200, max_step=2)
    rec.down("Right")
    jump_at(rec, 108.6, "up the block")
    rec.wait(10)
    rec.up("Right")
    rec.until_landed()
    rec.down("Right")
    rec.tap("Jump", "and the pillar, to the drunkard on top")
    rec.wait(20)
    rec.up("Right")
    rec.until_landed()
    rec.down("Right")
    rec.until_x(115.0)
    rec.up("Right")
    punch_next(rec, "punch him standing, to stay on the pillar", reach=1.9, rise=1.5, limit=300)
    rec.until(lambda d: not bottles(d), "his last bottle broken", 200, max_step=2)
    rec.down("Left", "back for a run-up...")
    rec.until_x(113)
    rec.up("Left")
    rec.down("Right")
    jump_at(rec, 117.6, "...and the long jump up to the trophies on the ledge; on off it")
    jump_at(rec, 138.6, "the roof flight")
    climb_steps(rec, 3, "on up")
    rec.until_x(174.4)
    rec.tap("Jump", "across the roof landing under the stalactites, the drunkard throwing: up onto the roof")
    rec.wait(14)
    rec.up("Right", "short of him")
    rec.until_landed()
    rec.down("Right")
    punch_next(rec, "punch him", reach=1.8, rise=1.5, limit=300)
    jump_at(rec, 184.6, "a calm run along the roof: over the block, to the ball and the goal")
    finish(rec)


def est3fase6(rec):
    rec.until_level()
    rec.down("Right")
    jump_and_land(rec, 2.6, "up the step that runs on into the pen's wall, and drop in")
    kick_next(rec, "kick the pig in its pen")
    jump_and_land(rec, 28.4, "over the far wall")
    kick_ball(rec, "the kicker's ball, and on into him")
    rec.until_defeated(2, 60)
    hop_on(rec, 49.3, "onto the bridge over the spikes", 44)
    ride(rec, 59.2, "off at the far wall")
    kick_next(rec, "the drunkard on the far bank", reach=3.0)
    rec.down("Right", "run under the stalactites")
    kick_next(rec, "catch the thief walking away and kick his back", reach=3.0)
    run_to(rec, 103.5)
    rec.up("Right", "wait at the trench for the bridge that brings a pig")
    kick_next(rec, "kick the pig as it comes", reach=3.0, limit=900)
    board(rec, 1, 107.5, 107.6, "step onto the bridge")
    ride(rec, 117.3, "off at the far side")
    jump_up(rec, 123.8, "up the block", 14)
    jump_up(rec, 127.4, "onto the high road, out of the pig's sight", 18)
    climb_ledge(rec, 137.5, 28, "to the master trophy")
    rec.down("Right", "step off the ledge's end between the pig and the kicker")
    run_to(rec, 144.6)
    rec.up("Right")
    kick_next(rec, "kick the pig as it comes, and on into the kicker", reach=3.0)
    rec.until_defeated(7, 60)
    rec.down("Right")
    jump_and_land(rec, 148.6, "over the kerb")
    jump_and_land(rec, 154.6, "up onto the terrace of the calm run")
    run_to(rec, 166)
    rec.up("Right", "the kicker's last ball still follows: stop")
    rec.down("Left", "turn")
    rec.wait(3)
    rec.up("Left")
    kick_ball(rec, "and end it", limit=900)
    rec.until_landed()
    rec.down("Right", "a calm run")
    pig_and_referee(rec, 196)
    jump_and_land(rec, 224.6, "up onto the ground before the tower")
    jump_and_land(rec, 238.4, "up the tower's step")
    rec.tap("Jump", "and its top")
    rec.wait(12)
    rec.up("Right")
    rec.until_landed()
    rec.down("Right", "off it, and the calm run to the last goal")
    finish(rec)


PLANS = {
    "est1fase1": ("Est1Fase1Pre", est1fase1,
                  "Stadium 1, stage 1 (the first rivals) from its entry scene (--scene Est1Fase1Pre) to the stored score, at 1/60 s.\n"
                  "Recorded by tools/levels/replays.py."),
    "est1fase5": ("Est1Fase5Pre", est1fase5,
                  "Stadium 1, stage 5 (old men and spikes) from its entry scene (--scene Est1Fase5Pre) to the stored score, at 1/60 s.\n"
                  "Recorded by tools/levels/replays.py."),
    "est1fase4": ("Est1Fase4Pre", est1fase4,
                  "Stadium 1, stage 4 (the referee's pitch) from its entry scene (--scene Est1Fase4Pre) to the stored score, at 1/60 s.\n"
                  "Recorded by tools/levels/replays.py."),
    "est1fase2": ("Est1Fase2Pre", est1fase2,
                  "Stadium 1, stage 2 (heights) from its entry scene (--scene Est1Fase2Pre) to the stored score, at 1/60 s.\n"
                  "Recorded by tools/levels/replays.py."),
    "est1fase3": ("Est1Fase3Pre", est1fase3,
                  "Stadium 1, stage 3 (puddles and chickens) from its entry scene (--scene Est1Fase3Pre) to the stored score, at 1/60 s.\n"
                  "Recorded by tools/levels/replays.py."),
    "est1fase6": ("Est1Fase6Pre", est1fase6,
                  "Stadium 1, stage 6 (the neighbourhood gauntlet) from its entry scene (--scene Est1Fase6Pre) to the\n"
                  "stored score, at 1/60 s. Recorded by tools/levels/replays.py."),
    "est3fase6": ("Est3Fase6Pre", est3fase6,
                  "Stadium 3, stage 6 (the final gauntlet) from its entry scene (--scene Est3Fase6Pre) to the stored\n"
                  "score, at 1/60 s, with the flying kick bought and chosen (--set ataque=2 --set voadora=1).\n"
                  "Recorded by tools/levels/replays.py.", ("ataque=2", "voadora=1")),
    "est2fase5": ("Est2Fase5Pre", est2fase5,
                  "Stadium 2, stage 5 (the canal) from its entry scene (--scene Est2Fase5Pre) to the stored score, at 1/60 s.\n"
                  "Recorded by tools/levels/replays.py."),
    "est2fase6": ("Est2Fase6Pre", est2fase6,
                  "Stadium 2, stage 6 (the storm) from its entry scene (--scene Est2Fase6Pre) to the stored score, at 1/60 s.\n"
                  "Recorded by tools/levels/replays.py."),
    "est2fase3": ("Est2Fase3Pre", est2fase3,
                  "Stadium 2, stage 3 (under the bleachers) from its entry scene (--scene Est2Fase3Pre) to the stored score, at 1/60 s.\n"
                  "Recorded by tools/levels/replays.py."),
    "est2fase4": ("Est2Fase4Pre", est2fase4,
                  "Stadium 2, stage 4 (the beach bar) from its entry scene (--scene Est2Fase4Pre) to the stored score, at 1/60 s.\n"
                  "Recorded by tools/levels/replays.py."),
    "est2fase2": ("Est2Fase2Pre", est2fase2,
                  "Stadium 2, stage 2 (the thief's alley) from its entry scene (--scene Est2Fase2Pre) to the stored score, at 1/60 s.\n"
                  "Recorded by tools/levels/replays.py."),
    "est2fase1": ("Est2Fase1Pre", est2fase1,
                  "Stadium 2, stage 1 (the flooded stands) from its entry scene (--scene Est2Fase1Pre) to the stored score, at 1/60 s.\n"
                  "Recorded by tools/levels/replays.py."),
    "est3fase1": ("Est3Fase1Pre", est3fase1,
                  "Stadium 3, stage 1 (the pig pen) from its entry scene (--scene Est3Fase1Pre) to the stored score,\n"
                  "at 1/60 s, with the flying kick bought and chosen (--set ataque=2 --set voadora=1): one kick beats a pig.\n"
                  "Recorded by tools/levels/replays.py.", ("ataque=2", "voadora=1")),
    "est3fase2": ("Est3Fase2Pre", est3fase2,
                  "Stadium 3, stage 2 (ball kickers on the terraces) from its entry scene (--scene Est3Fase2Pre) to the\n"
                  "stored score, at 1/60 s, with the flying kick bought and chosen (--set ataque=2 --set voadora=1): a\n"
                  "kick ends the homing ball and carries on into the kicker. Recorded by tools/levels/replays.py.",
                  ("ataque=2", "voadora=1")),
    "est3fase3": ("Est3Fase3Pre", est3fase3,
                  "Stadium 3, stage 3 (bridges over spikes) from its entry scene (--scene Est3Fase3Pre) to the stored\n"
                  "score, at 1/60 s, with the flying kick bought and chosen (--set ataque=2 --set voadora=1).\n"
                  "Recorded by tools/levels/replays.py.", ("ataque=2", "voadora=1")),
    "est3fase4": ("Est3Fase4Pre", est3fase4,
                  "Stadium 3, stage 4 (the derby) from its entry scene (--scene Est3Fase4Pre) to the stored score,\n"
                  "at 1/60 s, with the flying kick bought and chosen (--set ataque=2 --set voadora=1).\n"
                  "Recorded by tools/levels/replays.py.", ("ataque=2", "voadora=1")),
    "est3fase5": ("Est3Fase5Pre", est3fase5,
                  "Stadium 3, stage 5 (the long climb) from its entry scene (--scene Est3Fase5Pre) to the stored score,\n"
                  "at 1/60 s, with the punch: the third stadium is won with the first attack too.\n"
                  "Recorded by tools/levels/replays.py."),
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
