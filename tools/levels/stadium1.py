"""The first stadium's stages."""
from grid import Grid
from pieces import at, climb, scaled, level_common, backdrop, stage_scene, row, arc, pit, goal_end, spike_bed, platform, terrace


def est1fase1():
    """The tutorial: running, jumping, pits, trophies and the walking rivals, each met once on flat
    ground and again on other ground (a terrace, a dip, steps), with a calm stretch between."""
    g = Grid(376, 22, -6, -12)
    g.fill(-6, -4, -12, 10, "S")           # left wall
    g.ground(-4, 22, -4)                    # start
    g.fill(6, 11, -2, -1, "=")              # first platform: a running jump up, over the player's head
    g.fill(11, 15, 0, 1, "=")
    g.ground(22, 26, -10)                   # pit floor, under the spikes
    g.ground(26, 40, -4)
    g.ground(40, 46, -5)                    # shallow puddle
    g.ground(46, 54, -4)
    g.ground(54, 70, -11)                   # deep pool
    g.fill(55, 58, -2, -1, "=")             # the extra life's brick, a jump from the bank over the pool
    g.ground(70, 118, -4)
    g.fill(76, 80, -2, -1, "=")             # stairs up to the master trophy
    g.fill(82, 86, 0, 1, "=")
    g.fill(88, 92, 2, 3, "=")
    g.ground(118, 132, -10)                 # wide pit: the moving platform crosses it
    g.ground(132, 180, -4)
    g.fill(166, 170, -4, -2, "=")           # a calm stretch: a block, a ledge off the way over it
    g.fill(172, 176, -1, 0, "=")
    g.ground(180, 214, -2)                  # the terrace: a referee walks at the player
    g.ground(214, 222, -4)
    g.ground(222, 236, -6)                  # the dip: an old man comes on
    g.ground(236, 262, -4)
    g.ground(262, 268, -2)                  # steps: a runner comes down them
    g.ground(268, 290, 0)
    g.ground(290, 296, -2)
    g.ground(296, 316, -4)
    hz = pit(g, 316, 319, -4)               # a last short pit
    g.ground(319, 364, -4)
    g.fill(364, 370, -12, 10, "S")          # end wall

    objects = level_common(1, "music/level1.wav", tempo_max=160, trofeu_max=0, inimigo_max=0)
    pickups = [
        at("Trofeu", 3, -3.2), at("Trofeu", 4.5, -3.2),
        at("Trofeu", 7, -0.4), at("Trofeu", 8.5, -0.4), at("Trofeu", 10, -0.4),
        at("Trofeu", 12, 1.6), at("Trofeu", 14, 1.6),
        at("Trofeu", 24, -1.5),                               # over the pit: take it with a jump
        at("Trofeu", 43, -4.2), at("Trofeu", 44.5, -4.2),     # in the puddle
        at("Vida", 56.5, -0.2),
        at("Trofeu", 58, -9.5), at("Trofeu", 62, -10.2), at("Trofeu", 66, -9.5),  # under water
        at("Trofeu", 62, -7),
        at("Trofeu", 78, -0.4), at("Trofeu", 84, 1.6),
        at("TrofeuMaster", 90, 4),
        at("Trofeu", 100, -3.2), at("Trofeu", 102, -3.2), at("Trofeu", 104, -3.2),
        at("Trofeu", 125, -1),                                # over the wide pit
        at("Trofeu", 140, -3.2), at("Trofeu", 142, -3.2),
    ] + (row("Trofeu", 152, 161, -3.2, 1.5)                   # the calm stretch
         + row("Trofeu", 167, 169, -1.2, 2) + row("Trofeu", 173, 175, 0.8, 2)   # on the block and the ledge
         + row("Trofeu", 184, 187, -1.2, 1.5)
         + row("Trofeu", 225, 228, -5.2, 1.5)                 # in the dip
         + row("Trofeu", 271, 278.5, 0.8, 2.5)
         + arc("Trofeu", 315.6, -3.25, 2)                     # over the short pit
         + row("Trofeu", 326, 330.5, -3.2, 1.5))
    hazards = [
        scaled("Espinho", 24, -9.75, 4, 1),
        scaled("Buraco", 24, -5, 4, 1),
        at("Cacos", 33, -3.7),
        scaled("AguaRasa", 43, -4.6, 6, 0.8),
        scaled("Agua", 62, -7.5, 16, 7),
        at("Cacos", 108, -3.7),
        scaled("Espinho", 125, -9.75, 14, 1),
        scaled("Buraco", 125, -5, 14, 1),
    ] + hz
    enemies = [
        at("Cabeludo", 38, -3.25),
        at("Galinha", 47, -1.5),
        at("Juiz", 96, -3.25),
        at("Cabeludo", 112, -3.25),
        at("Veio", 138, -3.25),
        at("Galinha", 146, -2),
        referee(202, -2, facing=-1),                          # the second meetings, on other ground
        old_man(233, -6, facing=-1),
        at("Cabeludo", 284, 0.75),
        at("Galinha", 306, -2),
    ]
    goal = [at("Movel", 120, -4.25)] + goal_end(336, 358, -4)
    # Steps two tiles up: the ground after the dip, level with the first step to the high ground,
    # and the ground after the steps down, level with the last of them, up to the short pit.
    for x0, x1 in ((238, 262), (296, 311)):
        terrace(g, pickups + hazards + enemies + goal, x0, x1)
    objects += pickups + hazards + enemies + goal + backdrop(-6, 364, -4)
    return stage_scene("Stadium 1, stage 1: a pit over spikes, a puddle, a deep pool, the first rivals, a moving platform "
                       "over a wide pit; then a calm stretch and each rival again on other ground (a terrace, a dip, "
                       "steps), a short pit and the goal.",
                       g, objects)


def est1fase2():
    """Heights: steps, stacked ledges and pits; runners come down the ledges at the player."""
    g = Grid(382, 22, -6, -12)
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
    # 4. A calm stretch, then the climb to the high ground with one runner coming down it.
    climb(g, 150, -4, 3, width=5)
    g.ground(165, 200, 4)
    # 5. Down the far side in two-tile steps to the ground, a runner at their foot.
    climb(g, 200, 4, 3, width=6, rise=-2)
    g.ground(218, 306, -4)
    # 6. The lookout: from a block on the way, floating ledges climb two up and three across out
    # of the view from the ground to a long ledge of trophies six over it; the way runs under
    # them, and the drop back lands on ground seen on the way in.
    g.fill(244, 248, -4, -2, "=")
    g.fill(250, 254, -1, 0, "=")
    g.fill(257, 261, 1, 2, "=")
    g.fill(264, 268, 3, 4, "=")
    g.fill(271, 279, 5, 6, "=")
    # 7. Conclude: one last runner in the open; stepping stones over a wide pit, brick pillars
    # rising two tiles a hop from its floor, down to the far bank; a calm run to the goal.
    hz += pit(g, 306, 321, -4)
    g.fill(309, 312, -10, -2, "=")
    g.fill(315, 318, -10, 0, "=")
    g.ground(321, 328, -2)
    g.ground(328, 370, -4)
    g.fill(370, 376, -12, 10, "S")

    objects = level_common(2, "music/level1.wav", tempo_max=150, trofeu_max=0, inimigo_max=0)
    pickups = (row("Trofeu", 2, 6, -3.2) + row("Trofeu", 9, 12, -1.2) + [at("Trofeu", 21.5, -1.5)]
               + row("Trofeu", 28, 34, -3.2)
               + row("Trofeu", 50, 54.5, -1.2) + row("Trofeu", 58, 62.5, 0.8)
               + arc("Trofeu", 63.5, 0.75, 5)
               + row("Trofeu", 74, 78, 3.8)                       # on the runner's ledge
               + row("Trofeu", 84.5, 89, -1.2) + row("Trofeu", 94, 97, -1.4)
               + row("Trofeu", 109, 111, 2.8)
               + arc("Trofeu", 111.6, 2.75, 6)                     # high over the pit
               + [at("Trofeu", 119, 2.8), at("Trofeu", 120.2, 2.8)]
               + arc("Trofeu", 111.6, -3.25, 4)                    # the low road's jump, under the ledge
               + row("Trofeu", 126, 147, -3.2, 1.5)                # the calm stretch
               + row("Trofeu", 151, 154, -1.2) + row("Trofeu", 156, 159, 0.8) + row("Trofeu", 161, 164, 2.8)
               + row("Trofeu", 170, 185, 4.8, 1.5)
               + row("Trofeu", 202, 204, 2.8, 2) + row("Trofeu", 208, 210, 0.8, 2) + row("Trofeu", 214, 216, -1.2, 2)
               + row("Trofeu", 251, 253, 0.8, 2) + row("Trofeu", 258, 260, 2.8, 2) + row("Trofeu", 265, 267, 4.8, 2)
               + row("Trofeu", 272, 278, 6.8, 1.5)                 # the lookout, out of the ground's view
               + row("Trofeu", 290, 294.5, -3.2, 1.5)
               + arc("Trofeu", 305.6, -3.25, 2) + arc("Trofeu", 311.6, -1.25, 2)   # over the stones
               + row("Trofeu", 331, 335.5, -3.2, 1.5))             # the calm run
    enemies = [at("Cabeludo", 40, -3.25), at("Cabeludo", 77, 3.75), at("Cabeludo", 101.5, -3.25),
               at("Cabeludo", 132, -3.25), at("Cabeludo", 182, 4.75), at("Cabeludo", 234, -3.25),
               at("Cabeludo", 298, -3.25)]
    goal = goal_end(340, 362, -4)
    # The far bank of the stepping stones runs on, two tiles up, to the ball and the goal; the
    # way drops only behind the goal.
    terrace(g, pickups + goal, 328, 366)
    objects += pickups + hz + enemies + goal + backdrop(-6, 370, -4)
    return stage_scene("Stadium 1, stage 2: heights. Steps and stacked ledges over pits, runners dropping off "
                       "ledges, trophies high over a pit, a climb to the high ground and down again, and a "
                       "lookout of floating ledges over the way, stepping stones over a pit, and the goal.",
                       g, objects)


def puddle(x0, x1, ground_top=-4):
    """Shallow water standing on flat ground from x0 to x1: the player wades at half speed."""
    return scaled("AguaRasa", (x0 + x1) / 2, ground_top + 0.4, x1 - x0, 0.8)


def sunk_puddle(grid, x0, x1, ground_top=-4):
    """A puddle lying in a hollow one tile deep from x0 to x1, its surface a little under the
    ground around it: the player steps down into it, wades at half speed and hops out."""
    grid.fill(x0, x1, ground_top - 1, ground_top, ".")
    grid.ground(x0, x1, ground_top - 1)
    return scaled("AguaRasa", (x0 + x1) / 2, ground_top - 0.6, x1 - x0, 0.8)


def est1fase3():
    """Puddles and chickens: wading at half speed while a chicken flies in, a small pool, and a
    chicken guarding a puddle between two pits; then a terrace with a long puddle up on it, a
    chicken over it, a hop down over a pit and a calm run to the goal."""
    g = Grid(298, 22, -6, -12)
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
    g.ground(139, 202, -4)
    g.fill(146, 151, -4, -2, "=")
    # The terrace: a step up to ground two higher, a long puddle up on it with a chicken over
    # it, then a hop down over a pit to a calm run, past a block, to the goal.
    g.ground(202, 236, -2)
    hz += pit(g, 236, 239, -2)
    g.ground(239, 292, -4)
    g.fill(250, 252, -4, -2, "=")
    g.fill(292, 298, -12, 10, "S")
    hz += [sunk_puddle(g, 10, 16), sunk_puddle(g, 56, 66), scaled("Agua", 82, -6, 8, 4), sunk_puddle(g, 96, 104),
           sunk_puddle(g, 127, 136), sunk_puddle(g, 162, 176), sunk_puddle(g, 208, 228, -2)]

    objects = level_common(3, "music/level1.wav", tempo_max=150, trofeu_max=0, inimigo_max=0)
    pickups = (row("Trofeu", 2, 6, -3.2) + row("Trofeu", 11, 15, -4.2)
               + row("Trofeu", 22, 26.5, -3.2) + row("Trofeu", 34, 40, -3.2)
               + arc("Trofeu", 44.5, -3.25, 6)
               + row("Trofeu", 57, 65, -4.2, 2) + row("Trofeu", 58, 64, -0.6, 2)   # wade, or jump along
               + arc("Trofeu", 76, -3.25, 3) + [at("Trofeu", 80.5, -5.0), at("Trofeu", 82.5, -5.4), at("Trofeu", 84.5, -5.0)]
               + row("Trofeu", 88, 93, -3.2)
               + row("Trofeu", 97, 103, -4.2, 2)
               + row("Trofeu", 108, 116, -3.2, 2)
               + arc("Trofeu", 122.5, -3.25, 5) + row("Trofeu", 128.5, 134.5, -4.2, 2) + arc("Trofeu", 134.6, -3.25, 5)
               + row("Trofeu", 140, 145, -3.2) + row("Trofeu", 146.5, 150, -1.2)   # a rest, a block to jump on
               + row("Trofeu", 152, 158, -3.2)
               + row("Trofeu", 163, 175, -4.2, 2)
               + row("Trofeu", 180, 194, -3.2, 2)
               + row("Trofeu", 203, 207, -1.2, 2)                    # up on the terrace
               + row("Trofeu", 209, 227, -2.2, 2)                    # in its puddle
               + row("Trofeu", 210, 225, 1.4, 3)                     # or jumped along over it
               + arc("Trofeu", 234.5, -1.25, 5)                      # the hop down over the pit
               + row("Trofeu", 242, 248, -3.2, 2)
               + row("Trofeu", 250.5, 251.5, -1.2, 1) + row("Trofeu", 250, 252, 0.8, 1))
    enemies = [at("Galinha", 30, -2), at("Galinha", 64, -1.5), at("Galinha", 93, -1), at("Galinha", 104, -2),
               at("Cabeludo", 118, -3.25), at("Galinha", 135, -0.5), at("Galinha", 170, -1.5), at("Galinha", 176, -0.5),
               at("Galinha", 220, 0.5)]
    # Steps two tiles up: the first chicken's ground after the first puddle, the runner's after
    # the third, and the ground from the last puddle that runs on into the terrace.
    for x0, x1 in ((19, 42), (106, 120), (178, 202)):
        terrace(g, pickups + hz + enemies, x0, x1)
    objects += pickups + hz + enemies + goal_end(262, 284, -4) + backdrop(-6, 292, -4)
    return stage_scene("Stadium 1, stage 3: puddles and chickens. Wading at half speed while chickens fly in, "
                       "a small pool, a chicken guarding a puddle between two pits, two chickens over a puddle, then a "
                       "terrace with a long puddle and a chicken up on it, a hop down over a pit and a calm run to the goal.",
                       g, objects)


REFEREE_Y = 0.75  # a referee's centre above the top of the ground he stands on


def referee(x, top=-4, facing=1, keeps_to_ground=False):
    """A referee standing on ground whose top is `top`, walking right (facing 1) or left (-1)
    once woken. One that keeps to the ground turns at a pit's edge even when a moving platform
    lies alongside, so he never steps onto it (nor onto the player riding it)."""
    extra = {"scale": [facing, 1]} if facing < 0 else {}
    if keeps_to_ground:
        extra["behaviours"] = [{"type": "Juiz", "whatIsGround": ["Ground"]}]
    return at("Juiz", x, top + REFEREE_Y, **extra)


def est1fase4():
    """The referee's pitch: referees take two punches and card whoever runs into them; runners
    come in between. A referee walking away, one coming on, two pacing a pitch between two walls,
    one pacing the bank where a moving platform lands, and a last one in the open."""
    g = Grid(236, 22, -6, -12)
    g.fill(-6, -4, -12, 10, "S")
    hz = []
    # 1. Introduce: a referee alone on flat ground, walking away; a block he turns at; a runner.
    g.ground(-4, 48, -4)
    g.fill(30, 32, -4, -2, "=")
    # 2. Develop: over a pit, a referee coming on over open ground; then the pitch, two referees
    # pacing between two walls, with a ledge over it for the trophies.
    hz += pit(g, 48, 51, -4)
    g.ground(51, 118, -4)
    g.fill(80, 82, -4, -2, "=")
    g.fill(85, 91, -1, 0, "=")
    g.fill(104, 106, -4, -2, "=")
    # 3. Twist: a moving platform over a wide pit, and a referee pacing the bank where it lands;
    # a second crossing with a runner on the far bank.
    hz += pit(g, 118, 130, -4)
    g.ground(130, 150, -4)
    hz += pit(g, 150, 162, -4)
    # 4. Conclude: a rest, stairs to a high ledge off the path, one last referee, the goal.
    g.ground(162, 230, -4)
    g.fill(178, 182, -4, -2, "=")
    g.fill(184, 188, -2, 0, "=")
    g.fill(190, 198, 0, 2, "=")
    g.fill(230, 236, -12, 10, "S")

    objects = level_common(4, "music/level1.wav", tempo_max=150, trofeu_max=0, inimigo_max=0)
    pickups = (row("Trofeu", 2, 6, -3.2) + row("Trofeu", 10, 14, -3.2) + row("Trofeu", 20, 26, -3.2)
               + row("Trofeu", 30.5, 31.5, -1.2, 1) + [at("Trofeu", 31, 0.6)]
               + row("Trofeu", 35, 39, -3.2)
               + arc("Trofeu", 46.5, -3.25, 5)
               + row("Trofeu", 54, 60, -3.2)
               + row("Trofeu", 72, 78, -3.2)
               + row("Trofeu", 80.5, 81.5, -1.2, 1)
               + row("Trofeu", 85.5, 90.5, 0.8, 1)                   # on the ledge over the pitch
               + row("Trofeu", 93, 101, -3.2, 2)
               + row("Trofeu", 104.5, 105.5, -1.2, 1)
               + row("Trofeu", 109, 115, -3.2)
               + row("Trofeu", 121, 127, -2.5, 2)                  # along the ride, at the rider's head
               + row("Trofeu", 133, 147, -3.2, 2)
               + row("Trofeu", 153, 159, -2.5, 2)
               + row("Trofeu", 165, 175, -3.2, 2)
               + row("Trofeu", 185, 187, 0.8, 1) + row("Trofeu", 191, 197, 2.8, 1)   # up the stairs
               + row("Trofeu", 200, 204, -3.2, 2) + row("Trofeu", 208, 210, -3.2, 2))
    # The platforms wait at the near wall and start as the player steps on.
    # The first platform waits at the far wall with a referee aboard and brings him over; the
    # second waits at the near wall and starts as the player steps on.
    bridges = [platform(128.5, -2.5, 12), platform(152, sight=2)]
    enemies = [referee(16), at("Cabeludo", 44, -3.25), referee(66, facing=-1),
               referee(86), referee(100, facing=-1), referee(128.5, facing=-1),
               referee(141, facing=-1, keeps_to_ground=True), at("Cabeludo", 173, -3.25),
               referee(206, facing=-1)]
    # Terraces two tiles up: the start to the block the first referee turns at, the open ground
    # over the first pit up to the pitch's wall, the ground before the stairs and the stretch
    # under the high ledge's end.
    for x0, x1 in ((4, 30), (51, 80), (168, 178), (198, 211)):
        terrace(g, pickups + hz + bridges + enemies, x0, x1)
    objects += pickups + hz + bridges + enemies + goal_end(218, 226, -4) + backdrop(-6, 230, -4)
    return stage_scene("Stadium 1, stage 4: the referee's pitch. Referees take two punches and card whoever runs into "
                       "them: one walking away, one coming on, two pacing a pitch between two walls, one pacing the bank "
                       "where a moving platform lands, a last one in the open; runners in between.",
                       g, objects)


OLD_MAN_Y = 0.75  # an old man's centre above the top of the ground he stands on


def old_man(x, top=-4, facing=1, keeps_to_ground=False):
    """An old man standing on ground whose top is `top`, walking right (facing 1) or left (-1)
    while the player is near, his cane swinging in front of him. One that keeps to the ground
    turns at a trench's edge even when a moving platform lies alongside."""
    extra = {"scale": [facing, 1]} if facing < 0 else {}
    if keeps_to_ground:
        extra["behaviours"] = [{"type": "Veio", "whatIsGround": ["Ground"]}]
    return at("Veio", x, top + OLD_MAN_Y, **extra)


def est1fase5():
    """Old men and spikes: old men swinging canes, beds of spikes in plain view to jump, moving
    platforms over the long ones, an old man whose cane sweeps a platform's landing; then stepping
    stones across a long bed, a calm ride and a last old man in the open."""
    g = Grid(340, 22, -6, -12)
    g.fill(-6, -4, -12, 10, "S")
    g.ground(-4, 334, -4)
    hz = []
    # 1. Introduce: an old man alone on flat ground, then a short bed of spikes to jump.
    hz += spike_bed(g, 26, 29)
    # 2. Develop: an island between two beds with an old man pacing it; a block with trophies
    # over it; the first platform over a long bed, with nothing at its landing.
    hz += spike_bed(g, 42, 45) + spike_bed(g, 55, 58)
    g.fill(62, 64, -4, -2, "=")
    hz += spike_bed(g, 70, 80)
    g.fill(92, 94, -4, -2, "=")
    # 3. Twist: a platform over a longer bed, and an old man pacing its landing, cane swinging.
    hz += spike_bed(g, 100, 114)
    hz += spike_bed(g, 134, 137)
    # 4. Conclude: stairs off the path to two high ledges, a last old man, the goal.
    g.fill(150, 154, -4, -2, "=")
    g.fill(156, 164, -1, 0, "=")
    g.fill(166, 171, 1, 2, "=")
    # 5. Stepping stones: three beds of spikes with two stones between them, then a broad stone
    # and one more bed; a hop each, trophies along every hop.
    for x0 in (204, 211, 218, 230):
        hz += spike_bed(g, x0, x0 + 4)
    # 6. A calm stretch: a block with trophies over it, a slow ride over a long bed with the
    # trophies at the rider's head, a last old man coming on, the ball and the goal.
    g.fill(243, 245, -4, -2, "=")
    hz += spike_bed(g, 252, 266)
    g.fill(334, 340, -12, 10, "S")

    objects = level_common(5, "music/level1.wav", tempo_max=150, trofeu_max=0, inimigo_max=0)
    pickups = (row("Trofeu", 2, 6, -3.2) + row("Trofeu", 9, 13, -3.2)
               + row("Trofeu", 20, 23, -3.2) + arc("Trofeu", 25.5, -1.25, 5)   # from the step
               + row("Trofeu", 32, 38, -3.2)
               + arc("Trofeu", 40.5, -3.25, 5)
               + row("Trofeu", 47, 53, -3.2, 2)                    # on the old man's island
               + arc("Trofeu", 53.5, -3.25, 5)
               + row("Trofeu", 62.5, 63.5, -1.2, 1) + row("Trofeu", 62, 64, 0.8, 1)   # on and over the block
               + row("Trofeu", 73, 77, -2.5, 2)                    # along the ride, at the rider's head
               + row("Trofeu", 82, 89, -3.2)
               + row("Trofeu", 92.5, 93.5, -1.2, 1)
               + row("Trofeu", 104, 110, -2.5, 2)
               + row("Trofeu", 117, 131, -3.2, 2)
               + arc("Trofeu", 132.5, -3.25, 5)
               + row("Trofeu", 140, 147, -3.2)
               + row("Trofeu", 151, 153, -1.2, 1) + row("Trofeu", 157, 163, 0.8, 1)   # up the stairs
               + row("Trofeu", 166.5, 170.5, 2.8, 1)
               + row("Trofeu", 176, 184, -3.2, 2) + row("Trofeu", 188, 194, -3.2, 2)
               + arc("Trofeu", 202.5, -3.25, 4) + arc("Trofeu", 209.5, -3.25, 4)    # the stepping stones
               + arc("Trofeu", 216.5, -3.25, 4) + row("Trofeu", 224, 226, -3.2, 2)
               + arc("Trofeu", 228.5, -3.25, 4)
               + row("Trofeu", 243.5, 244.5, -1.2, 1)
               + row("Trofeu", 243, 245, 0.8, 1)                   # over the block
               + row("Trofeu", 256, 262, -2.5, 2)                  # along the ride
               + row("Trofeu", 292, 298, -3.2, 2))
    bridges = [platform(71.5, sight=2), platform(101.5, sight=2), platform(253.5, sight=2)]
    enemies = [old_man(18, facing=-1), old_man(50), old_man(88, facing=-1),
               old_man(118, facing=-1, keeps_to_ground=True), old_man(182, facing=-1),
               old_man(286, facing=-1)]
    # Steps two tiles up: the start to the first bed, the bank after the first ride up to the
    # block, the ground after the short bed up to the stairs, the ground under the high ledges'
    # end with its old man, and the last old man's ground after the slow ride.
    for x0, x1 in ((3, 26), (82, 92), (140, 150), (171, 198), (270, 300)):
        terrace(g, pickups + hz + bridges + enemies, x0, x1)
    objects += pickups + hz + bridges + enemies + goal_end(304, 326, -4) + backdrop(-6, 334, -4)
    return stage_scene("Stadium 1, stage 5: old men and spikes. Old men swinging canes, beds of spikes in plain view "
                       "to jump, moving platforms over the long ones, an old man whose cane sweeps the landing "
                       "of a platform; then stepping stones across beds of spikes, a calm ride over a long bed and a "
                       "last old man in the open.",
                       g, objects)



def bridge(x, speed=2.5, sight=6):
    """A moving platform at x whose top is level with ground at -4; it wakes when the player comes
    within `sight`, slides at `speed` (its sign is the way it goes first) and turns at the walls."""
    return at("Movel", x, -4.25, behaviours=[{"type": "Movel", "velocidade": speed, "visao": sight}])


def est1fase6():
    """The neighbourhood gauntlet: every rival and hazard of the first stadium in pairs, a long
    crossing on three moving platforms, and a master trophy hidden high above the last rest."""
    g = Grid(252, 26, -6, -12)
    g.fill(-6, -4, -12, 14, "S")
    hz = []
    # 1. Introduce: a pair of runners on the flat, two piles of broken glass, two pits.
    g.ground(-4, 44, -4)
    hz += [at("Cacos", 33.5, -3.7), at("Cacos", 36.5, -3.7)]     # one long jump clears both
    hz += pit(g, 44, 47, -4)
    g.ground(47, 51, -4)
    hz += pit(g, 51, 54, -4)
    # 2. Develop: two chickens over a long puddle, a pool, two referees on the flat.
    g.ground(54, 78, -4)
    hz.append(puddle(60, 72))
    g.ground(78, 92, -11)
    hz.append(scaled("Agua", 85, -7.5, 14, 7))
    g.ground(92, 122, -4)
    g.fill(96, 98, -4, -2, "=")             # a block to stand on over the referees' way
    # 3. Twist: the long crossing, three pits bridged by moving platforms that meet at two pillars.
    hz += pit(g, 122, 136, -4)
    g.ground(136, 139, -4)
    hz += pit(g, 139, 153, -4)
    g.ground(153, 156, -4)
    hz += pit(g, 156, 168, -4)
    # 4. Conclude: two old men on the far bank, a rest under a climb of ledges that leads, out
    # of sight, to the master trophy; the ball and the goal.
    g.ground(168, 246, -4)
    for x0, top in ((194, -2), (199, 0), (204, 2), (209, 4), (214, 6)):
        g.fill(x0, x0 + 3, top - 1, top, "=")
    g.fill(246, 252, -12, 14, "S")

    objects = level_common(6, "music/level1.wav", tempo_max=150, trofeu_max=0, inimigo_max=0)
    pickups = (row("Trofeu", 2, 8, -3.2)
               + row("Trofeu", 12, 18, -1.2, 2)                     # a jump's height over the runners' way
               + arc("Trofeu", 31.2, -1.25, 6)                      # over the glass, off the step
               + arc("Trofeu", 42.8, -3.25, 5) + arc("Trofeu", 49.9, -3.25, 5)    # over the pits
               + row("Trofeu", 61, 71, -3.2, 2)                     # in the puddle
               + row("Trofeu", 62, 70, -0.6, 2)                     # or jumped along over it
               + row("Trofeu", 80, 90, -5.0, 2)                     # along the swim
               + [at("Trofeu", 81, -10.2), at("Trofeu", 85, -10.2), at("Trofeu", 89, -10.2)]  # on the floor
               + [at("Trofeu", 96.5, -1.2), at("Trofeu", 97.5, -1.2)]
               + row("Trofeu", 112, 118, -3.2, 1.5)
               + row("Trofeu", 128, 132, -2.2, 2)                   # at the rider's head over each pit
               + row("Trofeu", 144, 148, -2.2, 2)
               + row("Trofeu", 160, 164, -2.2, 2)
               + [at("Trofeu", 137.5, -3.2), at("Trofeu", 154.5, -3.2)]   # on the pillars
               + row("Trofeu", 188, 199, -3.4, 1.5)                 # the rest, clear of the first ledge over it
               + [at("Trofeu", 195.5, -1.2), at("Trofeu", 200.5, 0.8), at("Trofeu", 205.5, 2.8),
                  at("Trofeu", 210.5, 4.8)]                         # up the ledges, out of sight
               + [at("TrofeuMaster", 215.5, 7.0)]
               + row("Trofeu", 212, 218, -3.2, 1.5))
    bridges = [bridge(123.5),                # wakes as the player comes and leads the way
               bridge(140.5, sight=2),       # waits at the first pillar and starts as the player steps on
               bridge(157.5, sight=2)]       # and the last one at the second pillar
    enemies = [at("Cabeludo", 24, -3.25), at("Cabeludo", 29, -3.25),
               at("Galinha", 65, -1.5), at("Galinha", 71, -1.0),
               at("Juiz", 108, -3.25, scale=[-1, 1]), at("Juiz", 116, -3.25, scale=[-1, 1]),
               at("Veio", 178, -3.25, scale=[-1, 1]), at("Veio", 185, -3.25, scale=[-1, 1])]
    pickups += row("Trofeu", 170, 185, -3.2, 1.5)                     # along the far bank, by the old men
    # Steps two tiles up: the runners' way from the start to the glass, the referees' ground from
    # the block after the pool, and the old men's ground on the far bank.
    for x0, x1 in ((3, 32), (98, 117), (170, 187)):
        terrace(g, pickups + hz + bridges + enemies, x0, x1)
    objects += pickups + hz + bridges + enemies + goal_end(224, 240, -4) + backdrop(-6, 246, -4)
    return stage_scene("Stadium 1, stage 6: the neighbourhood gauntlet. Runners, chickens, referees and old men in pairs, "
                       "broken glass and pits in pairs, a puddle and a pool, a long crossing on three moving platforms "
                       "over pits, and a master trophy hidden at the top of a climb of ledges.",
                       g, objects)

BUILT = {1: est1fase1, 2: est1fase2, 3: est1fase3, 4: est1fase4, 5: est1fase5, 6: est1fase6}
