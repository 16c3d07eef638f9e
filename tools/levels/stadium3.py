"""The third stadium's stages."""
from grid import Grid
from pieces import at, climb, level_common, backdrop, stage_scene, goal_end, row, arc, pit, spike_bed, platform, terrace

PIG_Y = -3.55     # a pig standing on ground whose top is at -4
KICKER_Y = -3.25  # a ball kicker standing on ground whose top is at -4


def kicker(x, y=KICKER_Y):
    return at("Craqueiro", x, y, behaviours=[{"type": "Craqueiro", "jogador": "jogador"}])


def stands(grid, ledges, high=()):
    """Floating brick stands off the way, each (x0, x1, top), with a row of trophies along it;
    those listed in `high` carry a second row a hop above the first. The replays' paths pass
    under and beside them, so laying them out changes no run."""
    out = []
    for x0, x1, top in ledges:
        grid.fill(x0, x1, top - 1, top, "=")
        out += row("Trofeu", x0 + 0.5, x1 - 0.5, top + 0.8, 1)
        if (x0, x1, top) in high:
            out += row("Trofeu", x0 + 1, x1 - 1, top + 2.6, 1)
    return out


def pen(grid, x0, x1):
    """A pig pen: two stone walls two tiles high and two thick, x0 to x0 + 2 and x1 - 2 to x1,
    on ground whose top is at -4; a pig inside turns at both."""
    grid.fill(x0, x0 + 2, -4, -2, "S")
    grid.fill(x1 - 2, x1, -4, -2, "S")


def dug_pit(grid, x0, x1):
    """A pit dug into flat ground whose top is at -4 (see pieces.pit)."""
    grid.fill(x0, x1, grid.origin[1], -4, ".")
    return pit(grid, x0, x1, -4)


def on_walls(*xs):
    """A trophy on top of each pen wall whose first tile is at x."""
    return [at("Trofeu", x + 1, -1.2) for x in xs]


def est3fase1():
    """The pig pen: pigs pace pens walled two tiles high and charge whoever they see within
    5 units; brick stands over the pens for whoever climbs from their walls."""
    g = Grid(362, 24, -6, -12)
    hazards = []
    g.fill(-6, -4, -12, 12, "S")           # left wall
    g.ground(-4, 356, -4)
    # 1. Introduce: a pig alone in its pen, then a pit with a pen beyond it, the pig pacing to
    # the pit's edge.
    pen(g, 14, 32)
    hazards += dug_pit(g, 38, 42)
    g.fill(56, 58, -4, -2, "S")             # the pen beyond the pit: the pit's edge is its other side
    # 2. Develop: the wide pen, two pigs in it.
    pen(g, 66, 90)
    # 3. A calm stretch under a climb of stands up from the wide pen's far wall and down again,
    # then the first moving platform over spikes, waiting at the near wall of a short bed.
    hazards += spike_bed(g, 150, 160)
    # 4. Twist: a long pen crossed while its pig charges; a pen of two pigs; a second pit with
    # a pig charging to its far edge; a platform that comes over a longer bed to the player.
    pen(g, 174, 200)
    pen(g, 212, 236)
    hazards += dug_pit(g, 242, 246)
    g.fill(258, 260, -4, -2, "S")
    hazards += spike_bed(g, 274, 288)
    # 5. Conclude: a calm run to the ball and the goal, a nook behind it.
    g.fill(356, 362, -12, 12, "S")          # end wall

    objects = level_common(15, "music/level1.wav", tempo_max=150, trofeu_max=0, inimigo_max=0)
    pickups = (row("Trofeu", 4, 7, -3.2)
               + on_walls(14, 56, 66, 174, 212, 258)              # on the first wall of each pen
               + arc("Trofeu", 37.2, -1.25, 5)                   # over the first pit, off the step
               + row("Trofeu", 132, 146, -3.2, 2)                # the calm stretch
               + row("Trofeu", 152, 158, -2.2, 2)                # at the rider's head over the spikes
               + row("Trofeu", 180, 194, -3.2, 3.5)              # along the long pen's floor
               + arc("Trofeu", 241.2, -1.25, 5)                  # over the second pit, off the step
               + row("Trofeu", 276, 286, -2.2, 2.5)              # at the rider's head over the second bed
               + row("Trofeu", 294, 318, -3.2, 4))               # the calm run to the goal
    # Off the way: stands over the pens, climbed from the pen walls two tiles up at a time
    # (over the start from the first wall, back over the pen beyond the pit from its far wall),
    # a climb up and down again over the calm stretch from the wide pen's far wall, and a nook
    # behind the goal.
    pickups += stands(g, [(9, 12, 0),                                 # from the first wall, back
                          (19, 24, 0), (25, 29, 2),                   # over the first pen
                          (48, 53, 0), (43, 47, 2),                   # over the pen beyond the pit
                          (72, 76, 0), (78, 83, 2), (73, 77, 4),      # over the wide pen
                          (93, 97, 0), (99, 103, 2), (105, 109, 4),   # up over the calm stretch...
                          (111, 117, 6),                              # ...to its top...
                          (119, 123, 4), (125, 129, 2),               # ...and down again
                          (180, 185, 0), (187, 191, 2),               # over the long pen
                          (218, 222, 0)],                             # over the pen of two
                      high=[(43, 47, 2), (73, 77, 4), (111, 117, 6)])
    pickups += row("Trofeu", 350.5, 352.5, -3.2, 1)                   # behind the goal
    bridges = [platform(151.5),              # waits at the near wall and leads the way
               platform(286.5, -2.5, 16)]    # comes over to the player from the far wall
    enemies = [
        at("Porco", 23, PIG_Y, scale=[-1, 1]),       # alone in its pen
        at("Porco", 50, PIG_Y, scale=[-1, 1]),       # beyond the pit, pacing to its edge
        at("Porco", 72, PIG_Y),                      # two in the wide pen
        at("Porco", 81, PIG_Y, scale=[-1, 1]),
        at("Porco", 195, PIG_Y, scale=[-1, 1]),      # at the far end of the long pen
        at("Porco", 218, PIG_Y),                     # two in the last pen
        at("Porco", 228, PIG_Y, scale=[-1, 1]),
        at("Porco", 252, PIG_Y, scale=[-1, 1]),      # beyond the second pit
    ]
    # Steps two tiles up between the pens, level with their walls: from the start to the first
    # pen, from its far wall to the pit, between the pit's pen and the wide pen, at the end of
    # the calm stretch, up to the long pen, between the long pen and the last, from the last to
    # the second pit; the pen beyond the second pit, its wall and all, so the pit's far edge is
    # level with its near one and the way drops off the wall; and the calm run on to the ball
    # and the goal, the nook behind it left low.
    goal = goal_end(326, 344, -4)
    for x0, x1 in ((4, 14), (32, 38), (58, 66), (129, 145), (162, 174), (200, 212), (236, 242), (246, 260),
                   (292, 350)):
        terrace(g, pickups + hazards + bridges + enemies + goal, x0, x1)
    objects += pickups + hazards + bridges + enemies + goal + backdrop(-6, 356, -4)
    return stage_scene("Stadium 3, stage 1: the pig pen. Pigs pace pens walled two tiles high and charge whoever they "
                       "see within 5 units; one beyond a pit, two sharing a pen, a climb of stands over a calm stretch, "
                       "a first moving platform over a bed of spikes, a long pen crossed while its pig charges, a second "
                       "pen of two, a second pit and a platform that comes over a longer bed.",
                       g, objects)


def est3fase2():
    """Ball kickers on the terraces: each kicks a ball that homes on the player; the terraces climb
    and come down, a crossing of pillars, a calm stretch, the high terraces and their crossing, then
    a ride over spikes toward a kicker who kicks at the rider."""
    g = Grid(370, 24, -6, -12)
    hazards = []
    g.fill(-6, -4, -12, 12, "S")           # left wall
    # 1. Introduce: a kicker alone on the flat; the terraces climb two tiles a step and come down.
    g.ground(-4, 36, -4)
    g.ground(36, 46, -2)
    g.ground(46, 56, 0)
    g.ground(56, 70, 2)                     # the top terrace
    g.ground(70, 80, 0)                     # and down again
    g.ground(80, 90, -2)
    g.ground(90, 124, -4)
    # 2. Develop: a crossing of broad pillars over pits, a kicker waiting in view beyond it who
    # wakes as the player lands on the far side.
    hazards += pit(g, 124, 127, -4)
    g.ground(127, 134, -4)
    hazards += pit(g, 134, 137, -4)
    g.ground(137, 146, -4)
    hazards += pit(g, 146, 149, -4)
    g.ground(149, 200, -4)                  # then a calm stretch, a stand high over it
    # 3. Twist: the high terraces, a kicker on top, and their own crossing up there.
    g.ground(200, 210, -2)
    g.ground(210, 220, 0)
    g.ground(220, 250, 2)
    hazards += pit(g, 250, 253, 2)
    g.ground(253, 260, 2)
    hazards += pit(g, 260, 263, 2)
    g.ground(263, 276, 2)                   # a kicker waits at the far side
    # 4. Conclude: down the terraces to a bed of spikes crossed on a moving platform while a
    # kicker at its landing kicks his ball at the rider: kick it away from the platform, then
    # him as the platform lands; a calm run to the ball and the goal.
    g.ground(276, 286, 0)
    g.ground(286, 296, -2)
    g.ground(296, 364, -4)
    hazards += spike_bed(g, 304, 318)
    g.fill(364, 370, -12, 12, "S")          # end wall

    objects = level_common(16, "music/level1.wav", tempo_max=150, trofeu_max=0, inimigo_max=0)
    pickups = [
        at("Trofeu", 4, -3.2), at("Trofeu", 5.5, -3.2), at("Trofeu", 7, -3.2),
        at("Trofeu", 28, -3.2), at("Trofeu", 30, -3.2),
        at("Trofeu", 41, -1.2), at("Trofeu", 51, 0.8),
        at("Trofeu", 60, 2.8), at("Trofeu", 62, 2.8), at("Trofeu", 64, 2.8),
        at("Trofeu", 75, 0.8), at("Trofeu", 85, -1.2),
        at("Trofeu", 108, -3.2), at("Trofeu", 110, -3.2), at("Trofeu", 112, -3.2),
    ]
    pickups += row("Trofeu", 154, 194, -3.2, 4)                       # the calm stretch
    pickups += row("Trofeu", 224, 230, 2.8, 2)                        # along the high terrace
    pickups += row("Trofeu", 307, 315, -2.2, 2)                       # at the rider's head over the spikes
    pickups += row("Trofeu", 326, 336, -3.2, 2)                       # the calm run to the goal
    # Off the way: stands two tiles over the terraces, each reached from the next terrace up or
    # the one before it, out of the line a kicked ball takes to a player on the way; stands
    # climbing back over the calm stretch from the high terraces' first step; a nook behind the goal.
    pickups += stands(g, [(29, 33, 0), (24, 28, 2),                   # back from the first terrace
                          (39, 43, 2), (49, 53, 4),                   # back from the terraces above
                          (73, 79, 4), (84, 89, 2),                   # on from the top terrace, going down
                          (93, 98, 0), (99, 104, 2), (106, 111, 4),   # on from the last terrace...
                          (113, 118, 6),                              # ...up over the run on
                          (204, 209, 2), (196, 201, 4), (188, 193, 6)],  # back from the high terraces' first step
                      high=[(24, 28, 2), (49, 53, 4), (73, 79, 4), (106, 111, 4), (113, 118, 6), (188, 193, 6)])
    pickups += row("Trofeu", 360.5, 362.5, -3.2, 1)                   # behind the goal
    enemies = [
        kicker(22),                  # alone on the flat
        kicker(52, 0.75),            # on the second terrace
        kicker(66, 2.75),            # on the top terrace
        kicker(96),                  # at the foot of the terraces
        kicker(160),                 # waiting in view beyond the crossing
        kicker(236, 2.75),           # on the high terrace
        kicker(273, 2.75),           # beyond the high crossing, at the top of the way down
        kicker(321),                 # beyond the landing of the platform over the spikes
    ]
    bridges = [platform(305.5)]      # waits at the near wall and leads the way
    objects += pickups + hazards + bridges + enemies + goal_end(346, 358, -4) + backdrop(-6, 364, -4)
    return stage_scene("Stadium 3, stage 2: ball kickers on the terraces. Each kicks a leather ball that homes on the "
                       "player; the terraces climb two tiles a step and come down again, a crossing of pillars over "
                       "pits with a kicker beyond it, a calm stretch, the high terraces and their own crossing, then "
                       "a moving platform over spikes toward a kicker who kicks his ball at the rider.",
                       g, objects)


def est3fase3():
    """Bridges over spikes: moving platforms carry the player over long trenches of spikes."""
    g = Grid(264, 22, -6, -12)
    g.fill(-6, -4, -12, 10, "S")            # left wall
    g.ground(-4, 258, -4)
    hazards = (spike_bed(g, 14, 24)          # the first bridge: it waits at the near wall
               + spike_bed(g, 34, 45)        # the relay: two bridges meeting at a pillar
               + spike_bed(g, 48, 58)
               + spike_bed(g, 78, 94)        # the pig's bridge
               + spike_bed(g, 104, 116)      # the last bridge of the first half
               + spike_bed(g, 150, 168)      # the second half: a bridge to a bank two tiles up,
               + spike_bed(g, 206, 218))     # and one that comes over under a stand
    g.fill(29, 31, -2, -1, "=")              # a ledge over the rest between the first two bridges
    g.fill(168, 198, -4, -2, "S")            # the high bank: the player jumps up to it from the bridge
    g.fill(258, 264, -12, 10, "S")           # end wall

    objects = level_common(17, "music/level1.wav", tempo_max=150, trofeu_max=0, inimigo_max=0)
    pickups = [
        at("Trofeu", 4, -3.2), at("Trofeu", 5.5, -3.2), at("Trofeu", 7, -3.2),
        at("Trofeu", 19, -2),                                         # over the first bed: a hop from the bridge
        at("Trofeu", 26, -3.2), at("Trofeu", 30, -0.2),               # on the ledge
        at("Trofeu", 46.5, -1.5),                                     # over the pillar
        at("Trofeu", 62, -3.2), at("Trofeu", 63.5, -3.2),             # the rest after the relay
        at("Trofeu", 86, -2),                                         # over the pig's bed
        at("Trofeu", 98, -3.2), at("Trofeu", 100, -3.2),
        at("Trofeu", 110, -2),                                        # over the last bed
        at("Trofeu", 120, -3.2), at("Trofeu", 121.5, -3.2), at("Trofeu", 123, -3.2),
    ]
    # Off the way: stands three tiles over the rests between the beds (a full jump from the
    # ground) and climbing from there two at a time, one of them on over the pig's bed; a nook
    # behind the goal.
    pickups += stands(g, [(63, 67, -1), (68, 72, 1), (73, 77, 3),     # over the pig's rest...
                          (80, 84, 5), (86, 90, 7),                   # ...and on, high over its bed
                          (98, 102, -1),                              # between the last two beds
                          (121, 125, -1), (126, 130, 1), (131, 135, 3),   # over the calm stretch
                          (136, 140, 5), (141, 145, 7),               # halfway, climbing away
                          (208, 213, -1)],                            # over the last bed: a jump from its bridge
                      high=[(68, 72, 1), (73, 77, 3), (86, 90, 7), (131, 135, 3), (136, 140, 5)])
    pickups += arc("Trofeu", 90, 7.75, 4, 0.14)                       # a leap off the highest stand
    pickups += row("Trofeu", 146.5, 149.5, -3.2, 1)                   # before the second half's first trench
    pickups += row("Trofeu", 153, 165, -2.2, 2)                       # at the rider's head over it
    pickups += row("Trofeu", 170, 196, -1.2, 2)                       # along the high bank
    pickups += row("Trofeu", 222, 232, -3.2, 2)                       # the calm run
    pickups += row("Trofeu", 252.5, 256.5, -3.2, 1)                   # behind the goal
    bridges = [
        platform(15.5),                      # waits at the near wall and leads the way
        platform(35.5),                      # the relay's first half...
        platform(56.5, -2.5, 12),            # ...and its second, which comes to the pillar from afar
        platform(92, -2.5, 16),              # the pig's bridge comes over from the far side; it stops short
                                             # of the far wall, so the pig turns at its end
        platform(114.5, -2.5, 12),           # the last one comes over too
        platform(151.5),                     # waits, and carries the player to the high bank's foot
        platform(216.5, -2.5, 12),           # comes over, under a stand
    ]
    enemies = [
        at("Porco", 70, PIG_Y, scale=[-1, 1]),   # on the ground between two beds: a known rival
        at("Porco", 92, PIG_Y, scale=[-1, 1]),   # riding the bridge, pacing its length
        at("Porco", 190, PIG_Y + 2, scale=[-1, 1]),   # pacing the high bank, seen from the bridge
    ]
    objects += pickups + hazards + bridges + enemies + goal_end(234, 250, -4) + backdrop(-6, 258, -4)
    return stage_scene("Stadium 3, stage 3: bridges over spikes. Moving platforms carry the player over trenches "
                       "floored with spikes; a relay of two meets at a pillar, and one carries a pig; after a calm stretch, a bridge to a high bank "
                       "reached by a jump from it, a pig on the bank, and a last bridge under a stand.",
                       g, objects)


REFEREE_Y = -3.25  # a referee standing on ground whose top is at -4
THIEF_Y = -3.25    # a thief standing on ground whose top is at -4


def pig_and_referee(grid, pit_at):
    """A pit, then a pig and a referee walking at the player together under a stand reached from a
    block: the pit's hazards, the trophies over the pit and on the stand, and the two rivals."""
    hazards = pit(grid, pit_at, pit_at + 5, -4)
    grid.fill(pit_at + 10, pit_at + 12, -4, -2, "=")
    trophies = arc("Trofeu", pit_at - 0.8, -3.25, 7) + stands(grid, [(pit_at + 16, pit_at + 26, 0)])
    rivals = [at("Porco", pit_at + 20, PIG_Y, scale=[-1, 1]), at("Juiz", pit_at + 28, REFEREE_Y, scale=[-1, 1])]
    return hazards, trophies, rivals


def est3fase4():
    """The derby: pigs, ball kickers, thieves and referees, two kinds at once on open ground;
    stands of brick over the pitches hold the trophies for whoever climbs."""
    g = Grid(340, 26, -6, -12)
    hazards = []
    g.fill(-6, -4, -12, 14, "S")            # left wall
    # 1. Introduce: a referee alone on the flat; a block and a stand over him.
    g.ground(-4, 76, -4)
    g.fill(10, 12, -4, -2, "=")              # a block...
    g.fill(14, 22, -1, 0, "=")               # ...and a stand two above it
    # 2. Develop: the open pitch, a thief and a pig on it at once; a pit at its end.
    g.fill(38, 40, -4, -2, "=")              # a block at the pitch's near end
    g.fill(32, 35, -6, -4, ".")
    g.ground(32, 35, -6)                     # a dip in the turf, trophies at its bottom
    g.fill(42, 52, -1, 0, "=")               # the first stand over the pitch
    g.fill(56, 62, 1, 2, "=")                # and a higher one
    hazards += pit(g, 76, 80, -4)
    g.ground(80, 212, -4)
    # 3. Twist: a kicker up on a terrace while a referee walks the ground under him; then a
    # pig pacing the flat in front of a kicker.
    g.fill(100, 110, -4, -2, "=")            # the kicker's terrace, two tiles up
    g.fill(112, 118, -1, 0, "=")             # a stand two up from the terrace
    g.fill(122, 130, 1, 2, "=")              # and the highest, over the pig's pen: a long jump up
    g.fill(140, 142, -4, -2, "S")            # a wall: the pig's pen ends here
    # The rest: a tower with trophies on top and a long jump from it to a stand.
    g.fill(149, 152, -4, -2, "=")
    g.fill(152, 156, -4, 0, "=")
    g.fill(160, 168, 0, 1, "=")
    # 4. Conclude: a thief and a referee together, then a calm run to the ball and the goal; a
    # block and a stand over them.
    g.fill(174, 176, -4, -2, "=")
    g.fill(178, 188, -1, 0, "=")
    # 5. The second half: a pit, then a pig and a referee walking at the player together under a
    # stand; a second pig pen between walls; a calm run to the ball and the goal.
    pair_hazards, pair_trophies, pair = pig_and_referee(g, 212)
    hazards += pair_hazards
    g.ground(217, 328, -4)
    g.fill(248, 250, -4, -2, "S")            # the pen's walls
    g.fill(274, 276, -4, -2, "S")
    g.fill(328, 334, -12, 14, "S")          # end wall

    objects = level_common(18, "music/level1.wav", tempo_max=150, trofeu_max=0, inimigo_max=0)
    pickups = (row("Trofeu", 2, 6.5, -3.2)
               + row("Trofeu", 15, 21, 0.8)                       # on the first stand
               + row("Trofeu", 26, 30, -3.2, 2) + row("Trofeu", 32.5, 34.5, -5.2, 1)   # and in the dip
               + row("Trofeu", 43, 51, 0.8, 2)                    # on the stand over the pitch
               + row("Trofeu", 57, 61, 2.8)                       # and the higher one
               + row("Trofeu", 66, 70, -3.2, 2)
               + arc("Trofeu", 75.2, -1.25, 7)                    # over the pit, from the pitch's terrace
               + row("Trofeu", 86, 96, -3.2, 2)
               + row("Trofeu", 102, 108, -1.2, 2)                 # on the kicker's terrace
               + row("Trofeu", 113, 117, 0.8)                     # on the stand above it
               + row("Trofeu", 123, 129, 2.8, 1.5)                # on the highest stand
               + row("Trofeu", 122, 134, -3.2, 3)
               + row("Trofeu", 144, 148, -3.2, 2)
               + [at("Trofeu", 141, -1.2)]                        # on the pen's wall
               + row("Trofeu", 150, 151, -1.2, 1) + row("Trofeu", 153, 155, 0.8, 1)   # up the tower
               + arc("Trofeu", 156, 0.75, 4, 0.15)                # the long jump from its top...
               + row("Trofeu", 161.5, 166, 1.8, 1.5)              # ...to the stand
               + row("Trofeu", 170, 172, -3.2, 2) + [at("Trofeu", 175, -1.2)]
               + row("Trofeu", 179, 187, 0.8, 2)                  # on the stand over the last pair
               + row("Trofeu", 206, 209, -3.2, 1.5)
               + pair_trophies                                    # over the second pit and on the stand over the pair
               + [at("Trofeu", 249, -1.2), at("Trofeu", 275, -1.2)]   # on the pen's walls
               + row("Trofeu", 254, 272, -3.2, 3)                 # in the pen
               + row("Trofeu", 280, 296, -3.2, 2))
    enemies = [
        at("Juiz", 24, REFEREE_Y, scale=[-1, 1]),  # alone, walking at the player
        at("Porco", 60, PIG_Y, scale=[-1, 1]),     # the pitch: a pig pacing toward the player...
        at("Ladrao", 50, THIEF_Y),                 # ...and a thief walking away, both at once
        at("Juiz", 96, REFEREE_Y, scale=[-1, 1]),  # the ground under the terrace
        kicker(106, -1.25),                        # up on the terrace
        at("Porco", 128, PIG_Y, scale=[-1, 1]),    # pacing its pen in front of a kicker
        kicker(138),
        at("Ladrao", 196, THIEF_Y, scale=[-1, 1]), # facing the player behind a referee
        at("Juiz", 184, REFEREE_Y, scale=[-1, 1]),
        *pair,                                     # the second half: a pig and a referee together
        at("Porco", 266, PIG_Y, scale=[-1, 1]),    # pacing the second pen
    ]
    # The pitch stands on a terrace two tiles up, from the block at its near end to the pit, and
    # the second half from the block past its pit to a drop before the ball.
    terrace(g, pickups + hazards + enemies, 40, 76)
    terrace(g, pickups + hazards + enemies, 224, 306)
    objects += pickups + hazards + enemies + goal_end(310, 324, -4) + backdrop(-6, 328, -4)
    return stage_scene("Stadium 3, stage 4: the derby. Pigs, ball kickers, thieves and referees, two kinds at once "
                       "on open ground; brick stands over the pitches hold trophies for whoever climbs; a second half "
                       "past a pit with a pig and a referee together and a second pig pen.",
                       g, objects)


DRUNK_Y = 0.75            # a drunkard standing on ground whose top is at y = 0
STALACTITE_DROP = -0.85   # a stalactite hanging with its top just under a ceiling's underside


def ceiling(grid, x0, x1, underside):
    """A slab of stone two tiles thick whose underside is at `underside`."""
    grid.fill(x0, x1, underside, underside + 2, "S")


def upper_stands(x0, x1, ground_top, tag):
    """More distant stands behind a landing high up (named apart from the ground's)."""
    return [dict(o, name=o["name"] + tag) for o in backdrop(x0, x1, ground_top) if o["name"].startswith("Arquibancada")]


def est3fase5():
    """The long climb: flights of steps up the stands, drunkards lobbing bottles down from the
    landings above, stalactites under the slabs over the landings, and a calm run along the top."""
    g = Grid(264, 62, -6, -12)
    g.fill(-6, -4, -12, 50, "S")            # left wall
    # 1. Introduce: a flat start and a first flight of broad steps up to a landing; a drunkard
    # alone at its top.
    g.ground(-4, 16, -4)
    climb(g, 16, -4, 4, width=3)             # up to 4, at x 28
    g.ground(28, 50, 4)                      # the first landing
    ceiling(g, 34, 50, 10)                   # the slab over it, stalactites under it
    # 2. Develop: a steep flight, two tiles up for two across, under the bottles of a drunkard
    # at its top; the slab over the first landing holds trophies for a jump back from the flight.
    climb(g, 50, 4, 7)                       # up to 18, at x 64
    g.ground(64, 88, 18)                     # the second landing
    ceiling(g, 70, 88, 24)                   # its slab, stalactites under it
    # 3. Twist: the last steep flight from under the stalactites' landing, two drunkards above
    # it, one on a pillar; trophies on a ledge beyond the pillar, a long jump up.
    climb(g, 88, 18, 7)                      # up to 32, at x 102
    g.ground(102, 140, 32)                   # the top of the lower stands
    g.fill(110, 112, 32, 34, "=")            # a block...
    g.fill(112, 118, 32, 36, "=")            # ...and the pillar
    g.fill(122, 125, 37, 38, "=")            # the ledge beyond it, a long jump up
    # 4. The roof flight: four steps up to a long landing under a slab hung with stalactites,
    # crossed while the drunkard at its far end throws.
    climb(g, 140, 32, 4)                     # up to 40, at x 148
    g.ground(148, 176, 40)                   # the roof landing
    ceiling(g, 152, 176, 46)                 # its slab, stalactites under it
    # 5. Conclude: a calm run along the roof to the ball and the goal, with a block and two
    # brick stands over it for whoever climbs.
    g.ground(176, 252, 42)                   # the roof, one step up from the landing
    g.fill(186, 188, 42, 44, "=")            # a block...
    roof_stands = stands(g, [(190, 200, 46), (204, 212, 48)])   # ...and two stands, the second higher
    g.fill(252, 258, -12, 50, "S")           # end wall

    objects = level_common(19, "music/level1.wav", tempo_max=150, trofeu_max=0, inimigo_max=0)
    pickups = (row("Trofeu", 2, 12.5, -3.2)
               + [at("Trofeu", 17.5 + 3 * i, -1.2 + 2 * i) for i in range(4)]    # up the broad steps
               + row("Trofeu", 36, 48, 4.8, 2)                    # along the first landing, under the stalactites
               + row("Trofeu", 36, 48, 12.8, 1.5)                 # on its slab: a jump back from the steep flight
               + [at("Trofeu", 51 + 2 * i, 6.8 + 2 * i) for i in range(7)]       # up the steep flight
               + row("Trofeu", 70, 86, 18.8, 2)                   # along the second landing
               + row("Trofeu", 72, 86, 26.8, 1.5)                 # on its slab
               + [at("Trofeu", 89 + 2 * i, 20.8 + 2 * i) for i in range(7)]      # up the last flight
               + [at("Trofeu", 111, 34.8)] + row("Trofeu", 113, 115, 36.8, 1)    # up the pillar
               + arc("Trofeu", 118, 36.75, 4, 0.13)              # the long jump up to it...
               + row("Trofeu", 122.5, 124.5, 38.8, 1)             # ...on the ledge...
               + [at("Trofeu", 123.5, 40.2)]                      # ...and a hop over it
               + row("Trofeu", 126, 136, 32.8, 1.5)
               + [at("Trofeu", 141 + 2 * i, 34.8 + 2 * i) for i in range(4)]     # up the roof flight
               + row("Trofeu", 152, 174, 40.8, 2)                 # along the roof landing, under the stalactites
               + [at("Trofeu", 187, 44.8)] + roof_stands)          # on the block and the stands
    stalactites = ([at("Estalac", x, 10 + STALACTITE_DROP) for x in (39, 44, 49)]
                   + [at("Estalac", x, 24 + STALACTITE_DROP) for x in (75, 80, 86)]
                   + [at("Estalac", x, 46 + STALACTITE_DROP) for x in (158, 164, 170)])
    enemies = [
        at("Pinguco", 32.5, 4 + DRUNK_Y),        # alone at the top of the first flight
        at("Pinguco", 66.5, 18 + DRUNK_Y),       # at the top of the steep flight
        at("Pinguco", 105, 32 + DRUNK_Y),        # at the top of the last flight...
        at("Pinguco", 117, 36 + DRUNK_Y),        # ...and on the pillar
        at("Pinguco", 179.5, 42 + DRUNK_Y),      # at the roof landing's far end
    ]
    objects += (pickups + stalactites + enemies + goal_end(232, 246, 42)
                + backdrop(-6, 252, -4) + upper_stands(64, 252, 18, "Meio") + upper_stands(102, 252, 32, "Alta")
                + upper_stands(148, 252, 40, "Topo"))
    return stage_scene("Stadium 3, stage 5: the long climb. Flights of steps up the stands, drunkards lobbing bottles "
                       "down from the landings above, stalactites under the slabs over the landings, trophies on the "
                       "slabs for a jump back, trophies on a ledge beyond a pillar, a roof flight to a landing crossed under "
                       "stalactites while a drunkard throws, and a calm run along the roof.",
                       g, objects)


def est3fase6():
    """The final gauntlet: the hardest mix of the game, one rival after another where the player
    sees it coming, then a calm run to the last goal."""
    g = Grid(306, 24, -6, -12)
    g.fill(-6, -4, -12, 12, "S")
    hz = []
    g.ground(-4, 294, -4)
    # 1. Introduce the mix: a pig in its pen, a ball kicker on the flat.
    g.fill(14, 16, -4, -2, "S")
    g.fill(30, 32, -4, -2, "S")
    # 2. Develop: a bridge over spikes toward a drunkard lobbing bottles from the far bank; then,
    # under the stands, stalactites over a thief walking away.
    hz += spike_bed(g, 50, 62)
    ceiling(g, 72, 102, 1)
    # 3. Twist: a bridge that brings a pig over the spikes; then a pig and a kicker together in
    # the open, under a high road of ledges with the master trophy at its end.
    hz += spike_bed(g, 106, 120)
    g.fill(125, 128, -4, -2, "=")
    g.fill(130, 138, -1, 0, "=")
    g.fill(141, 144, 1, 2, "=")
    g.fill(150, 152, -4, -3, "S")            # a kerb the pig turns at
    # 4. A calm run with trophies after the pitch.
    # 5. The last stretch: a pit, then a pig and a referee walking at the player together under a
    # stand reached from a block; a tower to climb and drop from; a calm run to the last goal.
    pair_hazards, pair_trophies, pair = pig_and_referee(g, 196)
    hz += pair_hazards
    g.fill(240, 243, -4, -2, "=")            # the tower: a step...
    g.fill(243, 247, -4, 0, "=")             # ...and its top
    g.fill(294, 306, -12, 12, "S")

    objects = level_common(20, "music/level1.wav", tempo_max=150, trofeu_max=0, inimigo_max=0)
    pickups = (row("Trofeu", 2, 8, -3.2)
               + [at("Trofeu", 15, -1.2), at("Trofeu", 31, -1.2)]        # on the pen walls
               + row("Trofeu", 20, 26, -3.2, 2)
               + row("Trofeu", 36, 40, -1.2, 2)                         # a hop's height
               + row("Trofeu", 52, 60, -2.2, 2)                         # at the rider's head
               + row("Trofeu", 53, 59, 0.2, 2)                          # a hop off the bridge
               + row("Trofeu", 74, 100, -3.2, 2)                        # under the stalactites: keep running
               + row("Trofeu", 108, 118, -2.2, 2)
               + [at("Trofeu", 126.5, -1.2)]
               + row("Trofeu", 131, 137, 0.8, 1.5)                      # the high road
               + [at("TrofeuMaster", 142.5, 2.8)]
               + row("Trofeu", 130, 148, -3.2, 2)
               + [at("Trofeu", 151, -2.2)]
               + row("Trofeu", 160, 182, -3.2, 1.5)                     # the calm run
               + row("Trofeu", 188, 192.5, -3.2, 1.5)
               + pair_trophies                                          # over the pit and on the stand over the pair
               + row("Trofeu", 241, 242, -1.2, 1) + row("Trofeu", 244, 246, 0.8, 1)   # up the tower
               + row("Trofeu", 252, 270, -3.2, 2)                       # the calm run to the last goal
               + row("Trofeu", 288, 292, -3.2, 1))                      # behind the goal
    bridges = [platform(51.5),                # wakes as the player comes and leads the way
               platform(118.5, -2.5, 16)]     # comes over from the far side with a pig on it
    stalactites = [at("Estalac", x, 1 + STALACTITE_DROP) for x in (76, 80, 84, 92, 96, 100)]
    enemies = [at("Porco", 23, PIG_Y, scale=[-1, 1]),            # in its pen
               kicker(42),                                       # alone on the flat
               at("Pinguco", 68, -4 + DRUNK_Y),                  # beyond the first bridge
               at("Ladrao", 88, THIEF_Y),                        # walking away under the stalactites
               at("Porco", 118.5, PIG_Y, scale=[-1, 1]),         # riding the second bridge
               at("Porco", 140, PIG_Y, scale=[-1, 1]),           # the open pitch: a pig...
               kicker(147),                                      # ...and a kicker together
               *pair]                                            # the last stretch: a pig and a referee
    # Terraces two tiles up: a step up to the first pen's wall, the kicker's flat from its far
    # wall, the calm run after the kerb, the ground behind the pair up to the tower's step, and
    # the run from the tower to a drop before the ball.
    for x0, x1 in ((4, 14), (32, 46), (156, 192), (226, 240), (247, 267)):
        terrace(g, pickups + hz + bridges + stalactites + enemies, x0, x1)
    objects += pickups + hz + bridges + stalactites + enemies + goal_end(272, 286, -4) + backdrop(-6, 294, -4)
    return stage_scene("Stadium 3, stage 6: the final gauntlet. A pig in its pen and a kicker, a bridge over spikes "
                       "toward a drunkard, stalactites over a thief, a bridge bringing a pig, a pig and a kicker "
                       "together under a high road with the master trophy, a calm run, then a pit, a pig and a referee "
                       "together under a stand, a tower to climb and drop from, and a calm run to the last goal.",
                       g, objects)


BUILT = {15: est3fase1, 16: est3fase2, 17: est3fase3, 18: est3fase4, 19: est3fase5, 20: est3fase6}
