"""The third stadium's stages."""
from grid import Grid
from stages import at, scaled, level_common, backdrop, count, set_counts, goal_end

PIG_Y = -3.55     # a pig standing on ground whose top is at -4
KICKER_Y = -3.25  # a ball kicker standing on ground whose top is at -4


def kicker(x, y=KICKER_Y):
    return at("Craqueiro", x, y, behaviours=[{"type": "Craqueiro", "jogador": "jogador"}])


def est3fase1():
    """The pig pen: pigs pace their pens and charge whoever they see within 5 units."""
    g = Grid(132, 22, -6, -12)
    g.fill(-6, -4, -12, 10, "S")           # left wall
    g.ground(-4, 38, -4)
    g.fill(14, 16, -4, -2, "S")             # the first pen, between two walls
    g.fill(30, 32, -4, -2, "S")
    g.ground(38, 42, -10)                   # pit floor, under the spikes
    g.ground(42, 126, -4)
    g.fill(56, 58, -4, -2, "S")             # the far side of the pit is a pen too
    g.fill(66, 68, -4, -2, "S")             # the wide pen of two pigs
    g.fill(88, 90, -4, -2, "S")
    g.fill(126, 132, -12, 10, "S")          # end wall

    objects = level_common(15, "music/level1.wav", tempo_max=150, trofeu_max=0, inimigo_max=0)
    pickups = [
        at("Trofeu", 4, -3.2), at("Trofeu", 5.5, -3.2), at("Trofeu", 7, -3.2),
        at("Trofeu", 15, -1.2), at("Trofeu", 31, -1.2),                            # on the pen walls
        at("Trofeu", 40, -1.5),                                                    # over the pit
        at("Trofeu", 57, -1.2), at("Trofeu", 67, -1.2), at("Trofeu", 89, -1.2),
        at("Trofeu", 77, -0.5),                                                    # high over the wide pen
        at("Trofeu", 100, -3.2), at("Trofeu", 102, -3.2), at("Trofeu", 104, -3.2),
    ]
    hazards = [scaled("Espinho", 40, -9.75, 4, 1), scaled("Buraco", 40, -5, 4, 1)]
    enemies = [
        at("Porco", 23, PIG_Y, scale=[-1, 1]),       # alone in its pen
        at("Porco", 50, PIG_Y, scale=[-1, 1]),       # beyond the pit, pacing to its edge
        at("Porco", 72, PIG_Y, scale=[-1, 1]),       # two in the wide pen
        at("Porco", 82, PIG_Y),
    ]
    goal = [at("Bola", 108, -3.4), at("Trave", 120, -2.75),
            {"name": "Placa", "position": [96, -3.0], "sprite": {"image": "art/sign_goal.png", "size": [1, 1], "order": 1}}]
    objects += pickups + hazards + enemies + goal + backdrop(-6, 126, -4)
    set_counts(objects)
    return {"note": "Stadium 3, stage 1: the pig pen. Pigs pace pens walled two tiles high and charge whoever they "
                    "see within 5 units; one beyond a pit, two sharing a pen.",
            "tiles": g.tiles(), "objects": objects}


def est3fase2():
    """Ball kickers on the terraces: each kicks a ball that homes on the player."""
    g = Grid(140, 24, -6, -12)
    g.fill(-6, -4, -12, 12, "S")           # left wall
    g.ground(-4, 36, -4)
    g.ground(36, 46, -2)                    # the terraces climb, two tiles a step
    g.ground(46, 56, 0)
    g.ground(56, 70, 2)                     # the top terrace
    g.ground(70, 80, 0)                     # and down again
    g.ground(80, 90, -2)
    g.ground(90, 134, -4)
    g.fill(134, 140, -12, 12, "S")          # end wall

    objects = level_common(16, "music/level1.wav", tempo_max=150, trofeu_max=0, inimigo_max=0)
    pickups = [
        at("Trofeu", 4, -3.2), at("Trofeu", 5.5, -3.2), at("Trofeu", 7, -3.2),
        at("Trofeu", 28, -3.2), at("Trofeu", 30, -3.2),
        at("Trofeu", 41, -1.2), at("Trofeu", 51, 0.8),
        at("Trofeu", 60, 2.8), at("Trofeu", 62, 2.8), at("Trofeu", 64, 2.8),
        at("Trofeu", 75, 0.8), at("Trofeu", 85, -1.2),
        at("Trofeu", 108, -3.2), at("Trofeu", 110, -3.2), at("Trofeu", 112, -3.2),
    ]
    enemies = [
        kicker(22),                  # alone on the flat
        kicker(52, 0.75),            # on the second terrace
        kicker(66, 2.75),            # on the top terrace
        kicker(96),                  # at the foot of the terraces
    ]
    goal = [at("Bola", 116, -3.4), at("Trave", 128, -2.75),
            {"name": "Placa", "position": [104, -3.0], "sprite": {"image": "art/sign_goal.png", "size": [1, 1], "order": 1}}]
    objects += pickups + enemies + goal + backdrop(-6, 134, -4)
    set_counts(objects)
    return {"note": "Stadium 3, stage 2: ball kickers on the terraces. Each kicks a leather ball that homes on the "
                    "player; the terraces climb two tiles a step and come down again.",
            "tiles": g.tiles(), "objects": objects}


PLATFORM_Y = -4.25  # a moving platform whose top is level with ground whose top is at -4


def spike_bed(grid, x0, x1, floor=-7):
    """A trench from x0 to x1 in ground whose top is at -4, floored with spikes in plain view:
    the floor is 3 below the ground, within what the camera shows under the player's feet."""
    grid.fill(x0, x1, floor, -4, ".")
    grid.ground(x0, x1, floor)
    return [scaled("Espinho", (x0 + x1) / 2, floor + 0.25, x1 - x0, 1)]


def platform(x, speed=2.5, sight=6):
    """A moving platform at x, level with the ground; it wakes when the player comes within
    `sight`, slides at `speed` (its sign is the way it goes first) and turns at the trench walls."""
    return at("Movel", x, PLATFORM_Y, behaviours=[{"type": "Movel", "velocidade": speed, "visao": sight}])


def est3fase3():
    """Bridges over spikes: moving platforms carry the player over long trenches of spikes."""
    g = Grid(158, 22, -6, -12)
    g.fill(-6, -4, -12, 10, "S")            # left wall
    g.ground(-4, 152, -4)
    hazards = (spike_bed(g, 14, 24)          # the first bridge: it waits at the near wall
               + spike_bed(g, 34, 45)        # the relay: two bridges meeting at a pillar
               + spike_bed(g, 48, 58)
               + spike_bed(g, 78, 94)        # the pig's bridge
               + spike_bed(g, 104, 116))     # the last bridge
    g.fill(29, 31, -2, -1, "=")              # a ledge over the rest between the first two bridges
    g.fill(152, 158, -12, 10, "S")           # end wall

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
    bridges = [
        platform(15.5),                      # waits at the near wall and leads the way
        platform(35.5),                      # the relay's first half...
        platform(56.5, -2.5, 12),            # ...and its second, which comes to the pillar from afar
        platform(92, -2.5, 16),              # the pig's bridge comes over from the far side; it stops short
                                             # of the far wall, so the pig turns at its end
        platform(114.5, -2.5, 12),           # the last one comes over too
    ]
    enemies = [
        at("Porco", 70, PIG_Y, scale=[-1, 1]),   # on the ground between two beds: a known rival
        at("Porco", 92, PIG_Y, scale=[-1, 1]),   # riding the bridge, pacing its length
    ]
    objects += pickups + hazards + bridges + enemies + goal_end(128, 144, -4) + backdrop(-6, 152, -4)
    set_counts(objects)
    return {"note": "Stadium 3, stage 3: bridges over spikes. Moving platforms carry the player over trenches "
                    "floored with spikes; a relay of two meets at a pillar, and one carries a pig.",
            "tiles": g.tiles(), "objects": objects}


BUILT = {15: est3fase1, 16: est3fase2, 17: est3fase3}
