"""The second stadium's stages."""
from grid import Grid
from pieces import at, climb, scaled, level_common, backdrop, stage_scene, row, arc, goal_end, terrace



# The grids reach four tiles below the deepest floor, so a diver near a pool's floor sees earth
# under it, not the sky.
BEDROCK = -16


def stage_grid(width):
    """A stage's grid from x = -6, from the bedrock up to y = 10."""
    return Grid(width, 10 - BEDROCK, -6, BEDROCK)


def bedrock(grid):
    """Earth under the whole stage below y = -12, the floor of its pits and pools."""
    grid.fill(-6, grid.width - 6, BEDROCK, -12, "#")


def cluster(x, y):
    """Four plain trophies packed two by two around (x, y): a hidden spot's reward."""
    return [at("Trofeu", round(x + dx, 3), round(y + dy, 3)) for dy in (-0.375, 0.375) for dx in (-0.4, 0.4)]


def pool(grid, x0, x1, floor, surface=-4):
    """Deep water from x0 to x1 over a floor whose top is `floor`, its surface level with the banks."""
    grid.ground(x0, x1, floor)
    return scaled("Agua", (x0 + x1) / 2, (floor + surface) / 2, x1 - x0, surface - floor)


def est2fase1():
    """The flooded stands: learning to swim. A puddle, a small pool, then deep pools with trophies
    under the water and on a ledge above it; chickens wait on the banks. Past the last chicken,
    stepping stones across a pond (a slip only means a swim), then a calm wade to the goal."""
    g = stage_grid(266)
    g.fill(-6, -4, -12, 10, "S")
    water = []
    # 1. Introduce: a puddle, then a small shallow-floored pool to wade and swim; a chicken
    # alone on the flat bank after it.
    g.ground(-4, 14, -4)
    g.ground(14, 22, -5)
    water.append(scaled("AguaRasa", 18, -4.6, 8, 0.8))
    g.ground(22, 30, -4)
    water.append(pool(g, 30, 38, -8))
    g.ground(38, 52, -4)
    # 2. Develop: up the stands, and a dive from their top into a long deep pool; a ledge over
    # the water for the one who jumps far.
    g.ground(52, 56, -2)
    g.ground(56, 62, 0)
    water.append(pool(g, 62, 86, -11))
    g.fill(66, 70, -2, -1, "=")
    g.ground(86, 102, -4)
    # A chicken waits where the swimmer climbs out, far enough that it wakes only once the
    # player stands on the bank (a chicken that chases a swimmer sinks to the pool's floor).
    # 3. Twist: two pools with a narrow bank between them and a trophy over it.
    water.append(pool(g, 102, 114, -11))
    g.ground(114, 118, -4)
    water.append(pool(g, 118, 130, -11))
    # 4. The stepping stones: a pond crossed by hopping from stone to stone, four tiles of water
    # between them; whoever falls in swims to the next stone and climbs out.
    g.ground(130, 160, -4)
    for x0 in (160, 168, 176, 184):
        water.append(pool(g, x0, x0 + 4, -11))
    g.ground(164, 168, -4)
    g.ground(172, 176, -4)
    g.ground(180, 184, -4)
    # 5. Conclude: a calm wade through a long puddle at half speed, then the ball and the goal.
    g.ground(188, 194, -4)
    g.ground(194, 226, -5)
    water.append(scaled("AguaRasa", 210, -4.6, 32, 0.8))
    g.ground(226, 260, -4)
    g.fill(260, 266, -12, 10, "S")

    objects = level_common(8, "music/level1.wav", tempo_max=150, trofeu_max=0, inimigo_max=0)
    pickups = (row("Trofeu", 3, 6, -3.2)
               + row("Trofeu", 16, 20, -4.2, 2)                    # in the puddle
               + row("Trofeu", 32, 36, -5.0, 2)                    # along the first swim
               + row("Trofeu", 42, 45, -3.2)
               + [at("Trofeu", 54, -1.2), at("Trofeu", 58, 0.8), at("Trofeu", 60, 0.8)]
               + row("Trofeu", 66.5, 69.5, -0.2)                   # on the ledge over the water
               + [at("Trofeu", 64, -7), at("Trofeu", 72, -9.5), at("Trofeu", 76, -10.2), at("Trofeu", 80, -9.5)]  # deep
               + row("Trofeu", 74, 82, -5.0, 2)                    # along the swim
               + row("Trofeu", 90, 96, -3.2)
               + [at("Trofeu", 108, -5.0), at("Trofeu", 124, -5.0), at("Trofeu", 124, -9.5)]
               + [at("Trofeu", 116, -1.0)]                         # over the narrow bank
               + row("Trofeu", 134, 146, -3.2, 1.5)
               + [at("Trofeu", x, -3.2) for x in (166, 174, 182)]           # on the stones
               + row("Trofeu", 198, 222, -4.2, 3))                          # along the wade
    # Up high over the dry stretches for a jump; near the pools' floors for a dive from the bank.
    pickups += (row("Trofeu", 8, 11, -3.2) + row("Trofeu", 6, 12, -0.6, 2) + row("Trofeu", 24, 28, -0.6, 2)
                + row("Trofeu", 32, 36, -7.2, 2) + row("Trofeu", 66, 70, -10, 2)
                + row("Trofeu", 97, 101, -3.2, 2) + row("Trofeu", 88, 100, -0.6, 3)
                + row("Trofeu", 104, 112, -9.5, 2) + [at("Trofeu", x, -9.5) for x in (120, 122, 126, 128)]
                + row("Trofeu", 134, 146, -0.6, 3)
                + arc("Trofeu", 159.4, -3.2, 5) + arc("Trofeu", 167.4, -3.2, 5) + arc("Trofeu", 175.4, -3.2, 5)
                + row("Trofeu", 184.5, 187.5, -10.2, 1.5)                   # deep in the last gap
                + row("Trofeu", 200, 220, -0.6, 4))
    enemies = [at("Galinha", 48, -2), at("Galinha", 96.5, -2), at("Galinha", 141.5, -2)]
    bedrock(g)
    # On the way itself: the dry run after the narrow bank and the last stretch to the ball.
    pickups += row("Trofeu", 148, 158.5, -3.2, 1.5) + row("Trofeu", 227, 234.5, -3.2, 1.5)
    objects += pickups + water + enemies + goal_end(236, 250, -4) + backdrop(-6, 260, -4)
    return stage_scene("Stadium 2, stage 1: the flooded stands. A puddle and a small pool to learn swimming, a dive from "
                       "the stands into a long pool with trophies deep down and on a ledge above it, two pools with a "
                       "chicken over the bank between them, a dry run past the last chicken, stepping stones across a pond, "
                       "and a calm wade through a long puddle to the goal.",
                       g, objects)


THIEF_Y = -3.25   # a thief standing on ground whose top is at -4


def est2fase2():
    """The thief's alley: thieves shoot along the ground; walls two tiles high hide the player.
    Past the last cover a flooded yard to swim, the alley's rooftops with a chimney for cover,
    a drain under a thief's bank and a calm run to the goal."""
    g = stage_grid(320)
    g.fill(-6, -4, -12, 10, "S")           # left wall
    # 1. Introduce: a thief alone walking away; one facing the player beyond a cover.
    g.ground(-4, 48, -4)
    g.fill(30, 32, -4, -2, "S")             # cover before the second thief
    # 2. Develop: a pit, a thief in the open, the last cover with a ledge over it.
    g.ground(48, 52, -10)                   # pit floor, under the spikes
    g.ground(52, 118, -4)
    g.fill(90, 92, -4, -2, "S")             # cover before the last thief
    g.fill(88, 90, -4, -3, "S")             # and a step up to it
    g.fill(93, 101, 0, 1, "=")              # a ledge off the last cover, three tiles up from it
    # 3. Twist: the flooded yard, a swim under a thief's sight to a bank where one walks away;
    # then up the stairs to the rooftops, where a chimney hides the player from a thief
    # pacing the roof, and a parapet two tiles high at the roof's end.
    water = [pool(g, 118, 150, -11)]
    g.ground(150, 176, -4)
    g.ground(176, 182, -2)
    g.ground(182, 188, 0)
    g.ground(188, 226, 2)
    g.fill(198, 200, 2, 4, "S")             # the chimney
    g.fill(224, 226, 2, 4, "S")             # the parapet
    g.fill(205, 211, 5, 6, "=")             # a plank over the roof, a jump from the chimney
    g.ground(226, 232, 0)
    g.ground(232, 238, -2)
    # 4. Conclude: a drain to swim, a thief walking away on the far bank, a calm run to the goal.
    g.ground(238, 246, -4)
    water.append(pool(g, 246, 272, -11))
    g.ground(272, 314, -4)
    g.fill(314, 320, -12, 10, "S")          # end wall

    objects = level_common(9, "music/level1.wav", tempo_max=180, trofeu_max=0, inimigo_max=0)
    pickups = [
        at("Trofeu", 3, -3.2), at("Trofeu", 4.5, -3.2), at("Trofeu", 6, -3.2),
        at("Trofeu", 22, -3.2), at("Trofeu", 23.5, -3.2),          # behind the first thief
        at("Trofeu", 31, -1.2),                                     # on the first cover
        at("Trofeu", 50, -1.5),                                     # over the pit
        at("Trofeu", 57, -3.2), at("Trofeu", 58.5, -3.2),
        at("Trofeu", 70, -1.0),                                     # over the third thief: jump him
        at("Trofeu", 80, -3.2), at("Trofeu", 82, -3.2),
        at("Trofeu", 91, -1.2),                                     # on the last cover
        at("Trofeu", 112, -3.2), at("Trofeu", 114, -3.2), at("Trofeu", 116, -3.2),
    ] + cluster(91, 1.5)                                             # high above the last cover
    # Along the alley, on the ground and up high for a jump the way does not need; an arc over
    # the pit; over the first cover, where a jump shows the player to the thief; and a ledge
    # off the last cover, reached by a jump from its top, with the alley's richest row.
    pickups += (row("Trofeu", 8, 12.5, -3.2) + row("Trofeu", 25, 26.5, -3.2)
                + row("Trofeu", 17, 20, -0.6) + [at("Trofeu", 29.5, 1.2), at("Trofeu", 31, 1.8), at("Trofeu", 32.5, 1.2)]
                + row("Trofeu", 38, 44, -0.6, 2) + row("Trofeu", 40, 44, -3.2, 2)
                + arc("Trofeu", 46.4, -3.2, 6)
                + row("Trofeu", 61, 64, -3.2) + row("Trofeu", 58, 64, -0.6, 2)
                + row("Trofeu", 75, 78, -3.2) + row("Trofeu", 84, 87, -3.2)
                + row("Trofeu", 93.5, 101, 1.8)
                + row("Trofeu", 100, 107.5, -3.2) + row("Trofeu", 109, 115, -0.6, 2))
    # The yard: along the swim and near its floor; on the stairs and the roof, on the chimney,
    # on the plank over the roof for a jump from the chimney; along the drain and its floor.
    pickups += (row("Trofeu", 124, 146, -5.0, 5.5) + row("Trofeu", 126, 142, -10.2, 8)
                + row("Trofeu", 160, 170, -3.2, 5) + [at("Trofeu", 179, -1.2), at("Trofeu", 185, 0.8)]
                + row("Trofeu", 190, 196, 2.8, 3) + [at("Trofeu", 199, 4.8)] + row("Trofeu", 205.5, 210.5, 6.8, 2.5)
                + row("Trofeu", 204, 220, 2.8, 4) + row("Trofeu", 252, 268, -5.0, 8) + [at("Trofeu", 259, -10.2)]
                + row("Trofeu", 284, 296, -3.2, 4))
    hazards = [
        scaled("Espinho", 50, -9.75, 4, 1),
        scaled("Buraco", 50, -5, 4, 1),
    ]
    enemies = [
        at("Ladrao", 14, THIEF_Y),                          # alone, walking away: come up behind him
        at("Ladrao", 36, THIEF_Y, scale=[-1, 1]),           # facing the player beyond the cover
        at("Ladrao", 72, THIEF_Y, scale=[-1, 1]),           # in the open: jump his bullet and him
        at("Ladrao", 98, THIEF_Y, scale=[-1, 1]),           # the last, past the high cover
        at("Ladrao", 162, THIEF_Y),                         # on the yard's far bank, walking away
        at("Ladrao", 208, THIEF_Y + 6, scale=[-1, 1]),      # pacing the roof past the chimney
        at("Ladrao", 284, THIEF_Y),                         # past the drain, walking away
    ]
    bedrock(g)
    pickups += row("Trofeu", 273, 282, -3.2, 1.5)                     # on the way after the drain
    # Raised stretches two tiles up: past the pit, where the third thief shoots from the high
    # ground, down again before the last cover; and a hump past the last thief's beat, which
    # ends his walk, down again to the yard's bank before the dive.
    for x0, x1 in ((58, 83), (104, 113)):
        terrace(g, pickups + enemies, x0, x1)
    objects += pickups + hazards + water + enemies + goal_end(300, 308, -4) + backdrop(-6, 314, -4)
    return stage_scene("Stadium 2, stage 2: the thief's alley. Thieves shoot along the ground; stone walls two tiles high "
                       "hide the player, also from on top; one in the open to jump over, a pit, a flooded yard, the "
                       "rooftops with a chimney for cover, a drain, and the goal.",
                       g, objects)


STALACTITE_Y = 0.15   # hanging with its top just under a ceiling whose underside is at y = 1
DRUNK_Y = -3.25       # a drunkard standing on ground whose top is at -4


def est2fase3():
    """Under the bleachers: stalactites hang from the stands' underside and drop on a player below.
    Past the first pool the stands' flooded cellar, two long swims around an island (the life lies
    in a hollow under it, off the first swim's floor), then out from under the stands, up their
    terraces and down to a long puddle before the goal."""
    g = stage_grid(344)
    g.fill(-6, -4, -12, 10, "S")           # left wall
    g.fill(-4, 212, 1, 3, "S")              # the underside of the stands: the ceiling
    # 1. Introduce: keep running under the stalactites; a puddle halves the run under two.
    g.ground(-4, 30, -4)
    g.ground(30, 38, -5)                    # a puddle: half speed under two stalactites
    g.ground(38, 56, -4)
    # 2. Develop: a deep pool whose far exit lies under a stalactite.
    g.ground(56, 72, -11)
    g.ground(72, 134, -4)
    g.fill(72, 77, -11, -8, ".")            # a nook under the far bank, level with the pool's floor
    g.fill(92, 96, -4, -3, "S")             # a step to hop
    # 3. Twist: the flooded cellar, two long swims with an island between them; a pillar rises
    # from the second one's floor with trophies over it; the far exit under a stalactite again.
    water = [pool(g, 134, 164, -11)]
    g.ground(164, 170, -4)                  # the island
    g.fill(164, 168, -11, -8, ".")          # a hollow under it, off the first swim's floor: the life
    water.append(pool(g, 170, 206, -11))
    g.fill(188, 192, -11, -9, "S")          # a pillar under the water
    g.ground(206, 226, -4)
    # 4. Out from under the stands and up their terraces, two tiles a step, to a walkway on top
    # with a ledge above it off the way; down the far side to a long calm puddle and the goal.
    g.ground(226, 232, -2)
    g.ground(232, 238, 0)
    g.ground(238, 244, 2)
    g.ground(244, 270, 4)
    g.fill(252, 260, 5, 6, "=")             # the ledge over the walkway
    g.ground(270, 276, 2)
    g.ground(276, 282, 0)
    g.ground(282, 288, -2)
    g.ground(288, 290, -4)
    g.ground(290, 318, -5)                  # the long puddle
    g.ground(318, 338, -4)
    g.fill(338, 344, -12, 10, "S")          # end wall

    objects = level_common(10, "music/level1.wav", tempo_max=180, trofeu_max=0, inimigo_max=0)
    pickups = [
        at("Trofeu", 4, -3.2), at("Trofeu", 5.5, -3.2),
        at("Trofeu", 16, -3.2), at("Trofeu", 17.5, -3.2), at("Trofeu", 19, -3.2),   # under the first stalactites
        at("Trofeu", 33, -4.2), at("Trofeu", 35, -4.2),                            # in the puddle
        at("Trofeu", 60, -9.5), at("Trofeu", 64, -10.2), at("Trofeu", 68, -9.5),   # under water
        at("Trofeu", 80, -3.2), at("Trofeu", 82, -3.2),
        at("Trofeu", 110, -3.2), at("Trofeu", 112, -3.2), at("Trofeu", 114, -3.2),
    ]
    # Along the run under the stands and up under their underside for a jump; along the swim
    # and near the pool's floor for a dive; a cluster in the nook under the far bank.
    pickups += (row("Trofeu", 7, 10, -3.2) + row("Trofeu", 22, 28, -3.2) + row("Trofeu", 24, 28, -0.8, 2)
                + row("Trofeu", 40, 46, -3.2) + row("Trofeu", 48, 54, -3.2, 2)
                + row("Trofeu", 58, 70, -5.5, 2) + row("Trofeu", 58, 70, -8, 3)
                + row("Trofeu", 73, 74.5, -10.2) + cluster(76, -10.2)
                + row("Trofeu", 84, 90, -3.2, 2) + row("Trofeu", 98, 108, -3.2, 2)
                + row("Trofeu", 84, 90, -0.8, 2) + row("Trofeu", 116, 119, -3.2) + row("Trofeu", 124, 130, -0.8, 2)
                + row("Trofeu", 128, 131, -3.2))
    # The cellar: along both swims, deep for a dive from the bank and the island, over the
    # island for a jump, and over the sunken pillar.
    pickups += (row("Trofeu", 140, 158, -5.0, 6) + arc("Trofeu", 164.4, -3.2, 4) + row("Trofeu", 176, 200, -5.0, 6)
                + row("Trofeu", 188.5, 191.5, -8.2, 1.5) + row("Trofeu", 193, 201, -10.2, 4))
    # The stage's extra life, in the hollow under the island: a hop back off the island sinks to it.
    pickups.append(at("Vida", 166.5, -10.2))
    # The terraces: on every step, along the walkway, on the ledge above it (the richest row),
    # and in the puddle.
    pickups += ([at("Trofeu", 229, -1.2), at("Trofeu", 235, 0.8), at("Trofeu", 241, 2.8)]
                + row("Trofeu", 246, 250, 4.8, 2) + row("Trofeu", 253, 259, 6.8, 1.5) + row("Trofeu", 262, 268, 4.8, 3)
                + row("Trofeu", 294, 314, -4.2, 5))
    hazards = [
        scaled("AguaRasa", 34, -4.6, 8, 0.8),
        scaled("Agua", 64, -7.5, 16, 7),
        scaled("AguaRasa", 304, -4.6, 28, 0.8),
    ]
    stalactites = [at("Estalac", x, STALACTITE_Y) for x in (12, 18, 32, 36, 50, 74, 86, 100, 104, 108, 128, 132, 208)]
    enemies = [
        at("Cabeludo", 53, -3.25),
        at("Cabeludo", 90, -3.25),
        at("Cabeludo", 122, -3.25),             # on the bank before the cellar
        at("Cabeludo", 224, -3.25),             # at the foot of the terraces
        at("Cabeludo", 251.6, 4.75),            # on the walkway, clear of the ledge
    ]
    bedrock(g)
    objects += pickups + hazards + water + stalactites + enemies + goal_end(326, 333, -4) + backdrop(-6, 338, -4)
    return stage_scene("Stadium 2, stage 3: under the bleachers. Stalactites hang from the stands and drop on a player "
                       "below; a puddle slows the run under two of them; a pool whose exit lies under one; the flooded "
                       "cellar, two long swims around an island with a life hidden under it; out up the terraces and down to a long puddle.",
                       g, objects)


RAFT_X = 330.5   # the beach bar's raft, its right edge against the block on the far bank


def est2fase4():
    """The beach bar: drunkards lob bottles where the player stands; keep moving. Past the bar
    the sea, a long swim to the far beach, a boardwalk on stilts with a drunkard on it, tide
    pools, a lifeguard tower, and a raft bringing a drunkard over the jetty's water before the
    goal."""
    g = stage_grid(376)
    g.fill(-6, -4, -12, 10, "S")           # left wall
    # 1. Introduce: a drunkard alone on the sand, broken glass, one on the bar counter.
    g.ground(-4, 58, -4)
    g.fill(40, 46, -4, -2, "=")             # the bar counter, a drunkard on top
    g.fill(47, 53, 0, 1, "=")               # an awning off the bar counter, a jump from its end
    # 2. Develop: a pit, a pair with glass between them, one beyond a second pit.
    g.ground(58, 62, -10)                   # pit floor, under the spikes
    g.ground(62, 100, -4)
    g.ground(100, 104, -10)                 # a second pit, a drunkard beyond it
    g.ground(104, 128, -4)
    # 3. Twist: the sea, a long swim to the far beach (a calm stretch after the pits); a boardwalk
    # on stilts, a drunkard on it and glass, with a row of trophies in the shade under it.
    water = [pool(g, 128, 174, -11)]
    g.ground(174, 312, -4)
    g.fill(184, 188, -4, -2, "=")           # a step up to the boardwalk
    g.fill(188, 220, -1, 0, "=")            # the boardwalk
    g.fill(232, 260, -5, -4, ".")
    g.ground(232, 260, -5)                  # the tide pools, a tile down: half speed
    # 4. Conclude: over a lifeguard tower, a drunkard at its foot; from the jetty, two tiles up,
    # a raft (a moving platform) crosses the water to a block set back on the far bank, so a
    # player who falls in swims out and climbs under its way. It brings a drunkard over to the
    # jetty: beat him as it comes in, then ride it over. The goal beyond.
    g.ground(270, 274, -2)
    g.ground(274, 278, 0)
    g.ground(278, 284, 2)
    g.ground(284, 288, 0)
    g.ground(288, 292, -2)
    g.fill(306, 312, -4, -2, "=")           # the jetty
    water.append(pool(g, 312, 328, -11))
    g.ground(328, 364, -4)
    g.fill(332, 334, -4, -2, "=")           # the block the raft turns at
    g.fill(364, 370, -12, 10, "S")          # end wall

    objects = level_common(11, "music/level1.wav", tempo_max=180, trofeu_max=0, inimigo_max=0)
    pickups = [
        at("Trofeu", 4, -3.2), at("Trofeu", 5.5, -3.2), at("Trofeu", 7, -3.2),
        at("Trofeu", 30, -3.2), at("Trofeu", 31.5, -3.2),
        at("Trofeu", 42, -1.2), at("Trofeu", 44, -1.2),                            # on the counter
        at("Trofeu", 60, -1.5),                                                    # over the pit
        at("Trofeu", 74, -3.2), at("Trofeu", 76, -3.2),
        at("Trofeu", 102, -1.5),                                                   # over the second pit
        at("Trofeu", 116, -3.2), at("Trofeu", 118, -3.2), at("Trofeu", 120, -3.2),
    ]
    # Along the sand and up high for a jump; over the counter for a jump from it, and on the
    # awning off its end; arcs over both pits and a cluster at the top of the second jump.
    pickups += (row("Trofeu", 4, 8, -0.6, 2) + row("Trofeu", 9, 15, -3.2) + row("Trofeu", 22, 30, -0.6, 2) + row("Trofeu", 33, 37.5, -3.2)
                + row("Trofeu", 41, 45, 0.8, 2) + row("Trofeu", 47.5, 52.5, 1.8)
                + arc("Trofeu", 56.2, -3.2, 6)
                + row("Trofeu", 64, 72, -3.2, 2) + row("Trofeu", 66, 78, -0.6, 2) + row("Trofeu", 88, 90, -3.2, 2)
                + arc("Trofeu", 98.3, -3.2, 3) + cluster(102, 0.6)
                + row("Trofeu", 110, 114, -3.2, 2) + row("Trofeu", 112, 118, -0.6, 2)
                + row("Trofeu", 125, 131, -0.6, 2))
    # The sea: along the swim and near its floor for a dive; on the boardwalk and under it;
    # in the tide pools; on the tower's top; on the jetty, along the raft's ride at the rider's
    # head, in the water under it for whoever falls in, on the block and behind the goal.
    pickups += (row("Trofeu", 134, 170, -5.0, 6) + row("Trofeu", 140, 160, -10.2, 10)
                + row("Trofeu", 191, 219, 0.8, 7) + row("Trofeu", 190, 218, -3.2, 7)
                + row("Trofeu", 236, 256, -4.2, 5) + row("Trofeu", 279, 283, 2.8, 2)
                + row("Trofeu", 307, 311, -1.2, 2) + row("Trofeu", 316, 328, -0.8, 3)
                + row("Trofeu", 314, 326, -5.0, 6) + [at("Trofeu", 320, -10.2), at("Trofeu", 333, -1.2)]
                + row("Trofeu", 360, 363, -3.2))
    hazards = [
        at("Cacos", 26, -3.7),
        scaled("Espinho", 60, -9.75, 4, 1), scaled("Buraco", 60, -5, 4, 1),
        at("Cacos", 84.5, -3.7),
        scaled("Espinho", 102, -9.75, 4, 1), scaled("Buraco", 102, -5, 4, 1),
        at("Cacos", 210, 0.3),                                 # glass on the boardwalk
        scaled("AguaRasa", 246, -4.6, 28, 0.8),
    ]
    enemies = [
        at("Pinguco", 20, DRUNK_Y),                  # alone on the sand
        at("Pinguco", 44, DRUNK_Y + 2),              # on the bar counter
        at("Pinguco", 80, DRUNK_Y),                  # a pair with glass between them
        at("Pinguco", 92, DRUNK_Y),
        at("Pinguco", 108, DRUNK_Y),                 # beyond the second pit
        at("Pinguco", 202, DRUNK_Y + 4),             # on the boardwalk
        at("Pinguco", 300, DRUNK_Y),                 # at the tower's foot
        at("Pinguco", RAFT_X - 0.9, DRUNK_Y + 2),    # on the raft's front as it comes to the jetty
    ]
    # The raft waits at the far block and sets off as the player comes down the tower, so it
    # is on its way by the time he stands on the jetty.
    raft = at("Movel", RAFT_X, -2.25, behaviours=[{"type": "Movel", "velocidade": -2, "visao": 44}])
    bedrock(g)
    # On the way itself: under the tower's far side to the jetty, and the beach to the ball.
    pickups += row("Trofeu", 293, 304, -3.2, 1.5) + row("Trofeu", 335, 346, -3.2, 1.5)
    # Steps two tiles up: the sand before the sea, the far beach up to the boardwalk's step, the
    # ground from the tower's last step to the jetty, and from the raft's block toward the ball.
    for x0, x1 in ((112, 124), (176, 184), (292, 306), (334, 342)):
        terrace(g, pickups + hazards + water + enemies + [raft], x0, x1)
    objects += pickups + hazards + water + enemies + [raft] + goal_end(348, 358, -4) + backdrop(-6, 364, -4)
    return stage_scene("Stadium 2, stage 4: the beach bar. Drunkards lob bottles at where the player stands, broken glass "
                       "on the sand, one on the bar counter, one beyond a pit; the sea to swim, a boardwalk with a drunkard "
                       "on it, tide pools, a lifeguard tower, and a raft bringing a drunkard over the jetty's water before "
                       "the goal.",
                       g, objects)


def est2fase5():
    """The canal: long swims between banks held by thieves, and a moving platform over the water.
    A swimmer floats below a thief's line of sight; the banks are where he must be beaten. Past
    the last thief a barge rides the long basin, trophies hanging over it for a jump from its deck,
    and a calm towpath leads to the goal."""
    g = stage_grid(300)
    g.fill(-6, -4, -12, 10, "S")
    water = []
    # 1. Introduce: a short swim, then a thief alone on the bank, walking away from the player.
    g.ground(-4, 18, -4)
    water.append(pool(g, 18, 32, -11))
    g.ground(32, 60, -4)
    # 2. Develop: the long swim, trophies along it and deep down; on the far bank a thief faces
    # the water behind a stone wall two tiles high that hides the player.
    water.append(pool(g, 60, 92, -11))
    g.ground(92, 118, -4)
    g.fill(95, 101, -4, -2, "S")
    # 3. Twist: from a quay, a moving platform carries the player high over the last stretch of
    # water; it turns at the quay and at a block set back on the far bank, so a player who falls
    # in climbs out under its way.
    g.fill(112, 118, -4, -2, "=")
    water.append(pool(g, 118, 136, -11))
    g.ground(136, 186, -4)
    g.fill(140, 142, -4, -2, "=")
    # 4. The last thief, walking away; then a second quay and the long basin, a barge riding it
    # to a block set back on the far bank, a swimmer climbing out at its foot.
    g.fill(180, 186, -4, -2, "=")
    water.append(pool(g, 186, 222, -11))
    g.ground(222, 294, -4)
    g.fill(226, 228, -4, -2, "=")
    # 5. Conclude: a calm towpath to the ball and the goal.
    g.fill(294, 300, -12, 10, "S")

    objects = level_common(12, "music/level1.wav", tempo_max=180, trofeu_max=0, inimigo_max=0)
    pickups = (row("Trofeu", 3, 9, -3.2)
               + row("Trofeu", 21, 29, -5.0, 2)                     # along the first swim
               + row("Trofeu", 38, 41, -3.2)
               + row("Trofeu", 52, 56.5, -3.2)                      # behind the first thief
               + row("Trofeu", 64, 88, -5.0, 3)                     # along the long swim
               + [at("Trofeu", 68, -9.5), at("Trofeu", 76, -10.2)] + cluster(84, -10.2)  # deep
               + row("Trofeu", 96.5, 99.5, -1.2, 1.5)           # on the wall
               + row("Trofeu", 106, 110, -3.2, 2) + [at("Trofeu", 113, -1.2), at("Trofeu", 115, -1.2)]
               + row("Trofeu", 124, 134, -0.8, 2.5)                   # along the ride, at the rider's head
               + row("Trofeu", 150, 162, -3.2, 1.5)
               + [at("Trofeu", 181, -1.2), at("Trofeu", 183, -1.2)]     # on the second quay
               + row("Trofeu", 192, 218, -0.8, 2)                     # along the barge's ride
               + row("Trofeu", 234, 270, -3.2, 4))                    # along the towpath
    # Up high over the banks for a jump; near the floor of both swims for a dive.
    pickups += (row("Trofeu", 6, 12, -0.6, 2) + row("Trofeu", 22, 28, -9.5, 3) + row("Trofeu", 33, 35, -3.2, 2)
                + row("Trofeu", 42, 50, -0.6, 2) + row("Trofeu", 64, 88, -8.5, 4)
                + row("Trofeu", 150, 162, -0.6, 3))
    # On the way itself: the bank after the first crossing and the towpath's end.
    pickups += row("Trofeu", 164, 178, -3.2, 1.5) + row("Trofeu", 272, 278, -3.2, 1.5)
    # High over the basin, for a jump from the barge's deck.
    pickups += row("Trofeu", 200, 212, 1.4, 2)
    thieves = [at("Ladrao", 45, THIEF_Y),                       # alone, walking away
               at("Ladrao", 108, THIEF_Y, scale=[-1, 1]),       # facing the water, beyond the wall
               at("Ladrao", 150, THIEF_Y)]                      # past the platform, walking away
    goal = [at("Movel", 120, -2.25), at("Movel", 188, -2.25)] + goal_end(280, 290, -4)
    bedrock(g)
    # The calm towpath runs on a step two tiles up, level with the far block the barge turns at.
    terrace(g, pickups + water + thieves + goal, 228, 269)
    objects += pickups + water + thieves + goal + backdrop(-6, 294, -4)
    return stage_scene("Stadium 2, stage 5: the canal. Long swims under the thieves' line of sight, thieves on the "
                       "banks between them, one behind a stone wall, a moving platform over a stretch of water, "
                       "the last thief, a barge over the long basin with trophies over it, and a calm towpath to the goal.",
                       g, objects)


def est2fase6():
    """The storm: the second stadium's mix. Stalactites over the run and over a swim's exit,
    thieves walking away under them, a life up on a stand's roof off the path; then the flood, a long swim
    to a bank held by a thief behind a wall, the wrecked stands with a drunkard on top, and a
    last swim out under a stalactite to a thief walking away."""
    g = stage_grid(352)
    g.fill(-6, -4, -12, 10, "S")
    water = []
    # 1. Introduce: stalactites hang from a stand's underside over flat ground: keep running.
    g.ground(-4, 30, -4)
    g.fill(10, 30, 1, 3, "S")
    # 2. Develop: a pool whose exit lies under a stalactite, then a thief under more of them;
    # a step and a pillar on the way, a thief walking away. Off the way, back from the pillar's
    # top, a ledge leads up onto the stand's roof, where the stage's life lies at the far end.
    water.append(pool(g, 30, 44, -11))
    g.ground(44, 122, -4)
    g.fill(40, 66, 1, 3, "S")
    g.fill(76, 78, -4, -2, "=")
    g.fill(78, 80, -4, 0, "=")
    g.fill(70, 74, 1, 2, "=")               # the ledge: four across and two up from the pillar
    # 3. Twist: the flood, a long swim to a bank where a thief faces the water behind a stone
    # wall two tiles high, under a stand's underside with stalactites over his beat; then up
    # the wrecked stands to a walkway with a drunkard on it, and down.
    water.append(pool(g, 122, 168, -11))
    g.ground(168, 276, -4)
    g.fill(171, 175, -4, -2, "S")           # the wall by the water
    g.fill(178, 200, 1, 3, "S")             # a stand's underside over the thief's beat
    g.fill(200, 204, -4, -2, "S")           # a block that ends his beat
    climb(g, 208, -4, 3, width=6)
    g.ground(226, 254, 4)
    climb(g, 254, 4, 3, width=6, rise=-2)
    # 4. Conclude: a last swim out under a stalactite, a thief walking away under more, and a
    # calm run to the ball and the goal.
    water.append(pool(g, 276, 300, -11))
    g.ground(300, 346, -4)
    g.fill(298, 318, 1, 3, "S")
    g.fill(346, 352, -12, 10, "S")

    objects = level_common(13, "music/level1.wav", tempo_max=180, trofeu_max=0, inimigo_max=0)
    pickups = (row("Trofeu", 3, 7.5, -3.2) + row("Trofeu", 14, 26, -3.2, 3)
               + row("Trofeu", 33, 41, -5.0, 2)
               + row("Trofeu", 48, 54, -3.2, 2)
               + [at("Trofeu", 77, -1.2), at("Vida", 42, 3.8)]   # the life on the stand's roof
               + row("Trofeu", 90, 96, -3.2, 2)
               + row("Trofeu", 108, 114, -3.2, 1.5))
    # Along the run and up under the stands for a jump; near the pool's floor for a dive, the
    # master trophy deepest; high over the pillar for a jump from its top.
    pickups += (row("Trofeu", 9, 12, -3.2) + row("Trofeu", 15.5, 24.5, -3.2, 3) + row("Trofeu", 13, 28, -0.8, 3)
                + row("Trofeu", 32, 42, -9.5, 2.5) + [at("TrofeuMaster", 37, -10.2)]
                + row("Trofeu", 56, 62, -3.2, 2) + row("Trofeu", 47, 63, -0.8, 4) + row("Trofeu", 67, 73, -3.2)
                + row("Trofeu", 77, 81, 3.2, 2) + row("Trofeu", 83, 87.5, -3.2)
                + row("Trofeu", 98, 106, -3.2, 2) + row("Trofeu", 90, 114, -0.6, 4) + row("Trofeu", 115.5, 117, -3.2))
    # The flood: along the swim and near its floor; on the wall; along the thief's beat; on every
    # step of the stands, along the walkway and high over it for a jump;
    # along the last swim and the calm run.
    pickups += (row("Trofeu", 128, 164, -5.0, 6) + row("Trofeu", 134, 158, -10.2, 8)
                + row("Trofeu", 172, 174, -1.2, 2) + row("Trofeu", 182, 196, -3.2, 4)
                + [at("Trofeu", 211, -1.2), at("Trofeu", 217, 0.8), at("Trofeu", 223, 2.8)]
                + row("Trofeu", 228, 252, 4.8, 6) + row("Trofeu", 244, 250, 7.0, 2)
                + row("Trofeu", 280, 296, -5.0, 8) + row("Trofeu", 322, 328, -3.2, 3))
    pickups += row("Trofeu", 301, 319, -3.2, 1.5)                     # along the run under the last stalactites
    stalactites = [at("Estalac", x, STALACTITE_Y) for x in (16, 22, 27, 46, 52, 58, 186, 194, 302, 308, 314)]
    thieves = [at("Ladrao", 64, THIEF_Y), at("Ladrao", 100, THIEF_Y),
               at("Ladrao", 182, THIEF_Y, scale=[-1, 1]),       # facing the water behind the wall
               at("Ladrao", 312, THIEF_Y)]                      # out of the last swim, walking away
    drunkards = [at("Pinguco", 240, DRUNK_Y + 8)]               # on the walkway
    bedrock(g)
    objects += (pickups + water + stalactites + thieves + drunkards + goal_end(326, 340, -4)
                + backdrop(-6, 346, -4))
    return stage_scene("Stadium 2, stage 6: the storm. Stalactites over the run and over a pool's exit, thieves "
                       "walking away under them, a life up on a stand's roof off the path; the flood to swim, a thief behind "
                       "a wall under stalactites, the wrecked stands with a drunkard on top, a last swim out under a "
                       "stalactite, and the goal.",
                       g, objects)


# The second stadium's look (looks.SCENE_LOOKS) is given to these stages as they are gathered.
BUILT = {8: est2fase1, 9: est2fase2, 10: est2fase3, 11: est2fase4, 12: est2fase5, 13: est2fase6}
