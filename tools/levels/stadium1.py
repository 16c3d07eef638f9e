"""The first stadium's stages."""
from grid import Grid
from stages import at, scaled, level_common, backdrop, count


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
    controller = objects[5]["behaviours"][0]
    controller["trofeuMax"] = count(objects, "Trofeu") + count(objects, "TrofeuMaster")
    controller["InimigoMax"] = sum(count(objects, t) for t in ("Cabeludo", "Galinha", "Juiz", "Veio"))
    return {"note": "Stadium 1, stage 1: a pit over spikes, a puddle, a deep pool, the first rivals, a moving platform over a wide pit, and the goal.",
            "tiles": g.tiles(), "objects": objects}


BUILT = {1: est1fase1}
