"""The second stadium's stages."""
from grid import Grid
from stages import at, scaled, level_common, backdrop, count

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
    controller = objects[5]["behaviours"][0]
    controller["trofeuMax"] = count(objects, "Trofeu") + count(objects, "TrofeuMaster")
    controller["InimigoMax"] = count(objects, "Ladrao")
    return {"note": "Stadium 2, stage 2: the thief's alley. Thieves shoot along the ground; stone walls two tiles high "
                    "hide the player, also from on top; one in the open to jump over, a pit, and the goal.",
            "tiles": g.tiles(), "objects": objects}


BUILT = {9: est2fase2}
