"""The first stadium's stages."""
from grid import Grid
from stages import at, scaled, level_common, backdrop, count, set_counts, row, arc, pit, goal_end


def est1fase1():
    g = Grid(172, 22, -6, -12)
    g.fill(-6, -4, -12, 10, "S")           # left wall
    g.ground(-4, 22, -4)                    # start
    g.fill(6, 11, -1, 0, "=")               # first platform
    g.fill(13, 17, 1, 2, "=")
    g.ground(22, 26, -10)                   # pit floor, under the spikes
    g.ground(26, 40, -4)
    g.ground(40, 46, -5)                    # shallow puddle
    g.ground(46, 54, -4)
    g.fill(49, 53, 0, 1, "=")
    g.ground(54, 70, -11)                   # deep pool
    g.ground(70, 118, -4)
    g.fill(76, 80, -2, -1, "=")             # stairs up to the master trophy
    g.fill(82, 86, 0, 1, "=")
    g.fill(88, 92, 2, 3, "=")
    g.ground(118, 132, -10)                 # wide pit: the moving platform crosses it
    g.ground(132, 166, -4)
    g.fill(166, 172, -12, 10, "S")          # end wall

    objects = level_common(1, "music/level1.wav", tempo_max=160, trofeu_max=0, inimigo_max=0)
    pickups = [
        at("Trofeu", 3, -3.2), at("Trofeu", 4.5, -3.2),
        at("Trofeu", 7, 0.6), at("Trofeu", 8.5, 0.6), at("Trofeu", 10, 0.6),
        at("Trofeu", 14, 2.6), at("Trofeu", 16, 2.6),
        at("Trofeu", 24, -1.5),                               # over the pit: take it with a jump
        at("Trofeu", 43, -4.2), at("Trofeu", 44.5, -4.2),     # in the puddle
        at("Vida", 51, 1.8),
        at("Trofeu", 58, -9.5), at("Trofeu", 62, -10.2), at("Trofeu", 66, -9.5),  # under water
        at("Trofeu", 62, -7),
        at("Trofeu", 78, -0.4), at("Trofeu", 84, 1.6),
        at("TrofeuMaster", 90, 4),
        at("Trofeu", 100, -3.2), at("Trofeu", 102, -3.2), at("Trofeu", 104, -3.2),
        at("Trofeu", 125, -1),                                # over the wide pit
        at("Trofeu", 140, -3.2), at("Trofeu", 142, -3.2),
    ]
    hazards = [
        scaled("Espinho", 24, -9.75, 4, 1),
        scaled("Buraco", 24, -5, 4, 1),
        at("Cacos", 33, -3.7),
        scaled("AguaRasa", 43, -4.6, 6, 0.8),
        scaled("Agua", 62, -7.5, 16, 7),
        at("Cacos", 108, -3.7),
        scaled("Espinho", 125, -9.75, 14, 1),
        scaled("Buraco", 125, -5, 14, 1),
    ]
    enemies = [
        at("Cabeludo", 38, -3.25),
        at("Galinha", 47, -1.5),
        at("Juiz", 96, -3.25),
        at("Cabeludo", 112, -3.25),
        at("Veio", 138, -3.25),
        at("Galinha", 146, -2),
    ]
    goal = [at("Movel", 120, -4.25), at("Bola", 150, -3.4), at("Trave", 162, -2.75),
            {"name": "Placa", "position": [146, -3.0], "sprite": {"image": "art/sign_goal.png", "size": [1, 1], "order": 1}}]
    objects += pickups + hazards + enemies + goal + backdrop(-6, 166, -4)
    set_counts(objects)
    return {"note": "Stadium 1, stage 1: a pit over spikes, a puddle, a deep pool, the first rivals, a moving platform over a wide pit, and the goal.",
            "tiles": g.tiles(), "objects": objects}


def est1fase2():
    """Heights: steps, stacked ledges and pits; runners come down the ledges at the player."""
    g = Grid(236, 22, -6, -12)
    g.fill(-6, -4, -12, 10, "S")
    hz = []
    # 1. Introduce: a two-tile step, a narrow pit, one runner on flat ground.
    g.ground(-4, 20, -4)
    g.fill(8, 13, -4, -2, "=")
    hz += pit(g, 20, 23, -4)
    g.ground(23, 48, -4)
    # 2. Develop: the ground climbs in two-tile steps; a pit between ledges; a runner drops off a
    # floating ledge; back down to the ground.
    g.ground(48, 56, -2)
    g.ground(56, 64, 0)
    hz += pit(g, 64, 67, 0)
    g.ground(67, 84, 0)
    g.fill(81, 83, 0, 1, "=")
    g.fill(73, 79, 2, 3, "=")
    g.ground(84, 90, -2)
    g.ground(90, 112, -4)
    # 3. Twist: a wide pit at ground level, and above it a high road: stairs up to a ledge, a jump
    # through trophies high over the pit to a ledge on the far side.
    g.fill(104, 108, -4, -2, "=")
    g.fill(106, 110, -2, 0, "=")
    g.fill(108, 112, 0, 2, "=")
    hz += pit(g, 112, 116, -4)
    g.ground(116, 150, -4)
    g.fill(116, 121, 0, 2, "=")
    g.fill(121, 123, -2, 0, "=")
    # 4. Conclude: a calm stretch, then the climb to the goal with one runner coming down it.
    g.ground(150, 155, -2)
    g.ground(155, 160, 0)
    g.ground(160, 165, 2)
    g.ground(165, 230, 4)
    g.fill(230, 236, -12, 10, "S")

    objects = level_common(2, "music/level1.wav", tempo_max=150, trofeu_max=0, inimigo_max=0)
    pickups = (row("Trofeu", 2, 6, -3.2) + row("Trofeu", 9, 12, -1.2) + [at("Trofeu", 21.5, -1.5)]
               + row("Trofeu", 28, 34, -3.2)
               + row("Trofeu", 50, 54.5, -1.2) + row("Trofeu", 58, 62.5, 0.8)
               + arc("Trofeu", 63.5, 0.75, 5)
               + row("Trofeu", 74, 78, 3.8)                       # on the runner's ledge
               + row("Trofeu", 84, 88.5, -1.2) + row("Trofeu", 94, 97, -1.4)
               + row("Trofeu", 109, 111, 2.8)
               + arc("Trofeu", 111.6, 2.75, 6)                     # high over the pit
               + [at("Trofeu", 119, 2.8), at("Trofeu", 120.2, 2.8)]
               + arc("Trofeu", 111.6, -3.25, 5)                    # the low road's jump
               + row("Trofeu", 126, 147, -3.2, 1.5)                # the calm stretch
               + row("Trofeu", 151, 154, -1.2) + row("Trofeu", 156, 159, 0.8) + row("Trofeu", 161, 164, 2.8)
               + row("Trofeu", 170, 185, 4.8, 1.5))
    enemies = [at("Cabeludo", 40, -3.25), at("Cabeludo", 77, 3.75), at("Cabeludo", 101.5, -3.25),
               at("Cabeludo", 132, -3.25), at("Cabeludo", 182, 4.75)]
    objects += pickups + hz + enemies + goal_end(200, 222, 4) + backdrop(-6, 230, -4)
    set_counts(objects)
    return {"note": "Stadium 1, stage 2: heights. Steps and stacked ledges over pits, runners dropping off "
                    "ledges, trophies high over a pit, and a climb to the goal.",
            "tiles": g.tiles(), "objects": objects}


def puddle(x0, x1, ground_top=-4):
    """Shallow water standing on flat ground from x0 to x1: the player wades at half speed."""
    return scaled("AguaRasa", (x0 + x1) / 2, ground_top + 0.4, x1 - x0, 0.8)


def est1fase3():
    """Puddles and chickens: wading at half speed while a chicken flies in, a small pool, and a
    chicken guarding a puddle between two pits."""
    g = Grid(236, 22, -6, -12)
    g.fill(-6, -4, -12, 10, "S")
    hz = []
    g.ground(-4, 46, -4)
    hz += pit(g, 46, 49, -4)
    g.ground(49, 78, -4)
    g.ground(78, 86, -8)                    # the small pool
    g.ground(86, 124, -4)
    hz += pit(g, 124, 127, -4)
    g.ground(127, 136, -4)                  # the guarded puddle between two pits
    hz += pit(g, 136, 139, -4)
    g.ground(139, 230, -4)
    g.fill(146, 151, -4, -2, "=")
    g.fill(230, 236, -12, 10, "S")
    hz += [puddle(10, 16), puddle(56, 66), scaled("Agua", 82, -6, 8, 4), puddle(96, 104),
           puddle(127, 136), puddle(162, 176)]

    objects = level_common(3, "music/level1.wav", tempo_max=150, trofeu_max=0, inimigo_max=0)
    pickups = (row("Trofeu", 2, 6, -3.2) + row("Trofeu", 11, 15, -3.2)
               + row("Trofeu", 22, 26.5, -3.2) + row("Trofeu", 34, 40, -3.2)
               + arc("Trofeu", 44.5, -3.25, 6)
               + row("Trofeu", 57, 65, -3.2, 2) + row("Trofeu", 58, 64, -0.6, 2)   # wade, or jump along
               + arc("Trofeu", 76, -3.25, 3) + [at("Trofeu", 80.5, -5.0), at("Trofeu", 82.5, -5.4), at("Trofeu", 84.5, -5.0)]
               + row("Trofeu", 88, 93, -3.2)
               + row("Trofeu", 97, 103, -3.2, 2)
               + row("Trofeu", 108, 116, -3.2, 2)
               + arc("Trofeu", 122.5, -3.25, 5) + row("Trofeu", 128.5, 134.5, -3.2, 2) + arc("Trofeu", 134.6, -3.25, 5)
               + row("Trofeu", 140, 145, -3.2) + row("Trofeu", 146.5, 150, -1.2)   # a rest, a block to jump on
               + row("Trofeu", 152, 158, -3.2)
               + row("Trofeu", 163, 175, -3.2, 2)
               + row("Trofeu", 180, 194, -3.2, 2))
    enemies = [at("Galinha", 30, -2), at("Galinha", 64, -1.5), at("Galinha", 93, -1), at("Galinha", 104, -2),
               at("Cabeludo", 118, -3.25), at("Galinha", 135, -0.5), at("Galinha", 170, -1.5), at("Galinha", 176, -0.5)]
    objects += pickups + hz + enemies + goal_end(198, 222, -4) + backdrop(-6, 230, -4)
    set_counts(objects)
    return {"note": "Stadium 1, stage 3: puddles and chickens. Wading at half speed while chickens fly in, "
                    "a small pool, a chicken guarding a puddle between two pits, two chickens over the last puddle.",
            "tiles": g.tiles(), "objects": objects}


BUILT = {1: est1fase1, 2: est1fase2, 3: est1fase3}
