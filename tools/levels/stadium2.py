"""The second stadium's stages."""
from grid import Grid
from stages import at, scaled, level_common, backdrop, count, row, goal_end


def counts(objects, enemy_kinds):
    """trofeuMax and InimigoMax from what is placed (a master trophy counts as one trophy)."""
    controller = next(o for o in objects if o.get("template") == "GameGeral")["behaviours"][0]
    controller["trofeuMax"] = count(objects, "Trofeu") + count(objects, "TrofeuMaster")
    controller["InimigoMax"] = sum(count(objects, k) for k in enemy_kinds)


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
    counts(objects, ("Galinha",))
    return {"note": "Stadium 2, stage 1: the flooded stands. A puddle and a small pool to learn swimming, a dive from "
                    "the stands into a long pool with trophies deep down and on a ledge above it, two pools with a "
                    "chicken over the bank between them, and a dry run to the goal.",
            "tiles": g.tiles(), "objects": objects}


BUILT = {8: est2fase1}
