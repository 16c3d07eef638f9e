"""The second stadium's stages."""
from grid import Grid
from stages import at, scaled, level_common, backdrop, count, set_counts, row, goal_end



def pool(grid, x0, x1, floor, surface=-4):
    """Deep water from x0 to x1 over a floor whose top is `floor`, its surface level with the banks."""
    grid.ground(x0, x1, floor)
    return scaled("Agua", (x0 + x1) / 2, (floor + surface) / 2, x1 - x0, surface - floor)


def est2fase1():
    """The flooded stands: learning to swim. A puddle, a small pool, then deep pools with trophies
    under the water and on a ledge above it; chickens wait on the banks."""
    g = Grid(176, 22, -6, -12)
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
    # 4. Conclude: a dry run to the ball and the goal.
    g.ground(130, 170, -4)
    g.fill(170, 176, -12, 10, "S")

    objects = level_common(8, "music/level1.wav", tempo_max=120, trofeu_max=0, inimigo_max=0)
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
               + row("Trofeu", 134, 146, -3.2, 1.5))
    enemies = [at("Galinha", 48, -2), at("Galinha", 96.5, -2), at("Galinha", 141.5, -2)]
    objects += pickups + water + enemies + goal_end(150, 164, -4) + backdrop(-6, 170, -4)
    set_counts(objects)
    return {"note": "Stadium 2, stage 1: the flooded stands. A puddle and a small pool to learn swimming, a dive from "
                    "the stands into a long pool with trophies deep down and on a ledge above it, two pools with a "
                    "chicken over the bank between them, and a dry run to the goal.",
            "tiles": g.tiles(), "objects": objects}


THIEF_Y = -3.25   # a thief standing on ground whose top is at -4


def est2fase2():
    """The thief's alley: thieves shoot along the ground; walls two tiles high hide the player."""
    g = Grid(136, 22, -6, -12)
    g.fill(-6, -4, -12, 10, "S")           # left wall
    g.ground(-4, 48, -4)
    g.fill(30, 32, -4, -2, "S")             # cover before the second thief
    g.ground(48, 52, -10)                   # pit floor, under the spikes
    g.ground(52, 130, -4)
    g.fill(90, 92, -4, -2, "S")             # cover before the last thief
    g.fill(88, 90, -4, -3, "S")             # and a step up to it
    g.fill(130, 136, -12, 10, "S")          # end wall

    objects = level_common(9, "music/level1.wav", tempo_max=150, trofeu_max=0, inimigo_max=0)
    pickups = [
        at("Trofeu", 3, -3.2), at("Trofeu", 4.5, -3.2), at("Trofeu", 6, -3.2),
        at("Trofeu", 22, -3.2), at("Trofeu", 23.5, -3.2),          # behind the first thief
        at("Trofeu", 31, -1.2),                                     # on the first cover
        at("Trofeu", 50, -1.5),                                     # over the pit
        at("Trofeu", 57, -3.2), at("Trofeu", 58.5, -3.2),
        at("Trofeu", 70, -1.0),                                     # over the third thief: jump him
        at("Trofeu", 80, -3.2), at("Trofeu", 82, -3.2),
        at("Trofeu", 91, -1.2),                                     # on the last cover
        at("TrofeuMaster", 91, 1.5),                                 # high above it
        at("Trofeu", 112, -3.2), at("Trofeu", 114, -3.2), at("Trofeu", 116, -3.2),
    ]
    hazards = [
        scaled("Espinho", 50, -9.75, 4, 1),
        scaled("Buraco", 50, -5, 4, 1),
    ]
    enemies = [
        at("Ladrao", 14, THIEF_Y),                          # alone, walking away: come up behind him
        at("Ladrao", 36, THIEF_Y, scale=[-1, 1]),           # facing the player beyond the cover
        at("Ladrao", 72, THIEF_Y, scale=[-1, 1]),           # in the open: jump his bullet and him
        at("Ladrao", 98, THIEF_Y, scale=[-1, 1]),           # the last, past the high cover
    ]
    goal = [at("Bola", 118, -3.4), at("Trave", 126, -2.75),
            {"name": "Placa", "position": [108, -3.0], "sprite": {"image": "art/sign_goal.png", "size": [1, 1], "order": 1}}]
    objects += pickups + hazards + enemies + goal + backdrop(-6, 130, -4)
    set_counts(objects)
    return {"note": "Stadium 2, stage 2: the thief's alley. Thieves shoot along the ground; stone walls two tiles high "
                    "hide the player, also from on top; one in the open to jump over, a pit, and the goal.",
            "tiles": g.tiles(), "objects": objects}


STALACTITE_Y = 0.15   # hanging with its top just under a ceiling whose underside is at y = 1
DRUNK_Y = -3.25       # a drunkard standing on ground whose top is at -4


def est2fase3():
    """Under the bleachers: stalactites hang from the stands' underside and drop on a player below."""
    g = Grid(150, 22, -6, -12)
    g.fill(-6, -4, -12, 10, "S")           # left wall
    g.fill(-4, 140, 1, 3, "S")              # the underside of the stands: the ceiling
    g.ground(-4, 30, -4)
    g.ground(30, 38, -5)                    # a puddle: half speed under two stalactites
    g.ground(38, 56, -4)
    g.ground(56, 72, -11)                   # a deep pool; its far exit under a stalactite
    g.ground(72, 140, -4)
    g.fill(92, 96, -4, -3, "S")             # a step to hop
    g.fill(140, 146, -12, 10, "S")          # end wall

    objects = level_common(10, "music/level1.wav", tempo_max=150, trofeu_max=0, inimigo_max=0)
    pickups = [
        at("Trofeu", 4, -3.2), at("Trofeu", 5.5, -3.2),
        at("Trofeu", 16, -3.2), at("Trofeu", 17.5, -3.2), at("Trofeu", 19, -3.2),   # under the first stalactites
        at("Trofeu", 33, -4.2), at("Trofeu", 35, -4.2),                            # in the puddle
        at("Trofeu", 60, -9.5), at("Trofeu", 64, -10.2), at("Trofeu", 68, -9.5),   # under water
        at("Trofeu", 80, -3.2), at("Trofeu", 82, -3.2),
        at("Vida", 94, -1.5),                                                      # over the step
        at("Trofeu", 110, -3.2), at("Trofeu", 112, -3.2), at("Trofeu", 114, -3.2),
    ]
    hazards = [
        scaled("AguaRasa", 34, -4.6, 8, 0.8),
        scaled("Agua", 64, -7.5, 16, 7),
    ]
    stalactites = [at("Estalac", x, STALACTITE_Y) for x in (12, 18, 32, 36, 50, 74, 86, 100, 104, 108)]
    enemies = [
        at("Cabeludo", 53, -3.25),
        at("Cabeludo", 90, -3.25),
    ]
    goal = [at("Bola", 120, -3.4), at("Trave", 134, -2.75),
            {"name": "Placa", "position": [116, -3.0], "sprite": {"image": "art/sign_goal.png", "size": [1, 1], "order": 1}}]
    objects += pickups + hazards + stalactites + enemies + goal + backdrop(-6, 140, -4)
    set_counts(objects)
    return {"note": "Stadium 2, stage 3: under the bleachers. Stalactites hang from the stands and drop on a player "
                    "below; a puddle slows the run under two of them; a pool whose exit lies under one.",
            "tiles": g.tiles(), "objects": objects}


def est2fase4():
    """The beach bar: drunkards lob bottles where the player stands; keep moving."""
    g = Grid(150, 22, -6, -12)
    g.fill(-6, -4, -12, 10, "S")           # left wall
    g.ground(-4, 58, -4)
    g.fill(40, 46, -4, -2, "=")             # the bar counter, a drunkard on top
    g.ground(58, 62, -10)                   # pit floor, under the spikes
    g.ground(62, 140, -4)
    g.ground(100, 104, -10)                 # a second pit, a drunkard beyond it
    g.fill(140, 146, -12, 10, "S")          # end wall

    objects = level_common(11, "music/level1.wav", tempo_max=150, trofeu_max=0, inimigo_max=0)
    pickups = [
        at("Trofeu", 4, -3.2), at("Trofeu", 5.5, -3.2), at("Trofeu", 7, -3.2),
        at("Trofeu", 30, -3.2), at("Trofeu", 31.5, -3.2),
        at("Trofeu", 42, -1.2), at("Trofeu", 44, -1.2),                            # on the counter
        at("Trofeu", 60, -1.5),                                                    # over the pit
        at("Trofeu", 74, -3.2), at("Trofeu", 76, -3.2),
        at("Trofeu", 102, -1.5),                                                   # over the second pit
        at("Trofeu", 116, -3.2), at("Trofeu", 118, -3.2), at("Trofeu", 120, -3.2),
    ]
    hazards = [
        at("Cacos", 26, -3.7),
        scaled("Espinho", 60, -9.75, 4, 1), scaled("Buraco", 60, -5, 4, 1),
        at("Cacos", 84.5, -3.7),
        scaled("Espinho", 102, -9.75, 4, 1), scaled("Buraco", 102, -5, 4, 1),
    ]
    enemies = [
        at("Pinguco", 20, DRUNK_Y),                  # alone on the sand
        at("Pinguco", 44, DRUNK_Y + 2),              # on the bar counter
        at("Pinguco", 80, DRUNK_Y),                  # a pair with glass between them
        at("Pinguco", 92, DRUNK_Y),
        at("Pinguco", 108, DRUNK_Y),                 # beyond the second pit
    ]
    goal = [at("Bola", 124, -3.4), at("Trave", 134, -2.75),
            {"name": "Placa", "position": [121, -3.0], "sprite": {"image": "art/sign_goal.png", "size": [1, 1], "order": 1}}]
    objects += pickups + hazards + enemies + goal + backdrop(-6, 140, -4)
    set_counts(objects)
    return {"note": "Stadium 2, stage 4: the beach bar. Drunkards lob bottles at where the player stands, broken glass "
                    "on the sand, one on the bar counter, one beyond a pit.",
            "tiles": g.tiles(), "objects": objects}


def est2fase5():
    """The canal: long swims between banks held by thieves, and a moving platform over the water.
    A swimmer floats below a thief's line of sight; the banks are where he must be beaten."""
    g = Grid(186, 22, -6, -12)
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
    g.ground(136, 180, -4)
    g.fill(140, 142, -4, -2, "=")
    # 4. Conclude: the last thief, walking away, and a calm run to the ball and the goal.
    g.fill(180, 186, -12, 10, "S")

    objects = level_common(12, "music/level1.wav", tempo_max=150, trofeu_max=0, inimigo_max=0)
    pickups = (row("Trofeu", 3, 9, -3.2)
               + row("Trofeu", 21, 29, -5.0, 2)                     # along the first swim
               + row("Trofeu", 38, 41, -3.2)
               + row("Trofeu", 52, 56.5, -3.2)                      # behind the first thief
               + row("Trofeu", 64, 88, -5.0, 3)                     # along the long swim
               + [at("Trofeu", 68, -9.5), at("Trofeu", 76, -10.2), at("TrofeuMaster", 84, -10.2)]  # deep
               + row("Trofeu", 96.5, 99.5, -1.2, 1.5)           # on the wall
               + row("Trofeu", 106, 110, -3.2, 2) + [at("Trofeu", 113, -1.2), at("Trofeu", 115, -1.2)]
               + row("Trofeu", 124, 134, -0.8, 2.5)                   # along the ride, at the rider's head
               + row("Trofeu", 150, 162, -3.2, 1.5))
    thieves = [at("Ladrao", 45, THIEF_Y),                       # alone, walking away
               at("Ladrao", 108, THIEF_Y, scale=[-1, 1]),       # facing the water, beyond the wall
               at("Ladrao", 150, THIEF_Y)]                      # past the platform, walking away
    goal = [at("Movel", 120, -2.25)] + goal_end(166, 176, -4)
    objects += pickups + water + thieves + goal + backdrop(-6, 180, -4)
    set_counts(objects)
    return {"note": "Stadium 2, stage 5: the canal. Long swims under the thieves' line of sight, thieves on the "
                    "banks between them, one behind a stone wall, a moving platform over the last stretch of water, "
                    "and the goal.",
            "tiles": g.tiles(), "objects": objects}


def est2fase6():
    """The storm: the second stadium's mix. Stalactites over the run and over a swim's exit,
    thieves walking away under them, and a life on a pillar off the path."""
    g = Grid(152, 22, -6, -12)
    g.fill(-6, -4, -12, 10, "S")
    water = []
    # 1. Introduce: stalactites hang from a stand's underside over flat ground: keep running.
    g.ground(-4, 30, -4)
    g.fill(10, 30, 1, 3, "S")
    # 2. Develop: a pool whose exit lies under a stalactite, then a thief under more of them.
    water.append(pool(g, 30, 44, -11))
    g.ground(44, 140, -4)
    g.fill(40, 66, 1, 3, "S")
    # 3. Twist: a step and a pillar with the stage's life on top, off the path.
    g.fill(76, 78, -4, -2, "=")
    g.fill(78, 80, -4, 0, "=")
    # 4. Conclude: the last thief walking away, and a calm run to the ball and the goal.
    g.fill(140, 146, -12, 10, "S")

    objects = level_common(13, "music/level1.wav", tempo_max=120, trofeu_max=0, inimigo_max=0)
    pickups = (row("Trofeu", 3, 7.5, -3.2) + row("Trofeu", 14, 26, -3.2, 3)
               + row("Trofeu", 33, 41, -5.0, 2)
               + row("Trofeu", 48, 54, -3.2, 2)
               + [at("Trofeu", 77, -1.2), at("Vida", 79, 1.0)]
               + row("Trofeu", 90, 96, -3.2, 2)
               + row("Trofeu", 108, 114, -3.2, 1.5))
    stalactites = [at("Estalac", x, STALACTITE_Y) for x in (16, 22, 27, 46, 52, 58)]
    thieves = [at("Ladrao", 64, THIEF_Y), at("Ladrao", 100, THIEF_Y)]
    objects += pickups + water + stalactites + thieves + goal_end(118, 132, -4) + backdrop(-6, 140, -4)
    set_counts(objects)
    return {"note": "Stadium 2, stage 6: the storm. Stalactites over the run and over a pool's exit, thieves "
                    "walking away under them, a life on a pillar off the path, and the goal.",
            "tiles": g.tiles(), "objects": objects}



# The second stadium's look: its own tiles (tools/art/*2.txt, palette stadium2.pal), grey, rainy
# stands behind and its own music. Pictures and sound only: no collider changes.
LEGEND = {"G": "art/grass2.png", "#": "art/dirt2.png", "=": "art/brick2.png", "S": "art/stone2.png"}
STANDS_TINT = [0.55, 0.62, 0.7, 1]


def dressed(make):
    def scene():
        s = make()
        s["tiles"]["legend"] = dict(LEGEND)
        for o in s["objects"]:
            if o.get("name") == "Musica":
                o["audio"]["clip"] = "music/level2.wav"
            elif o.get("name", "").startswith("Arquibancada"):
                o["sprite"]["tint"] = list(STANDS_TINT)
        return s
    scene.__name__ = make.__name__
    return scene


BUILT = {n: dressed(f) for n, f in {8: est2fase1, 9: est2fase2, 10: est2fase3, 11: est2fase4, 12: est2fase5, 13: est2fase6}.items()}
