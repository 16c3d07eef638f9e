"""The three boss arenas (levels 7, 14 and 21).

The bosses' rules fix some coordinates, and each arena is built around them:
- the chicken's head pecks in columns x = -7.2, -3 and 1 and lies at y = 2.47 at the bottom
  of a peck, so the floor top is at y = 1 (a punch from the floor reaches it);
- the orca's waves rise to y = -0.8, so its floor top is at y = -2 (a wave is jumped over);
- the pig's spikes move between y = -1.5 and -0.1, so its floor top is at y = -1, and it runs
  13 units each way from its place.
"""
from grid import Grid
from pieces import at, level_common, canvas, label


def boss_common(number, music, start):
    """The objects every arena has: the player, the controller and the boss music."""
    return level_common(number, music, tempo_max=300, trofeu_max=0, inimigo_max=0, start=start)


def hint(text):
    """The fight's hint on a dark strip at the foot of the screen, between the touch buttons; the
    first hit removes it."""
    strip = {"name": "Dica", "ui": {"anchor": [0.5, 1], "offset": [0, -34], "size": [660, 44]},
             "sprite": {"fill": "#00000080"},
             "children": [label("Texto", [0.5, 0.5], [0, 0], [660, 44], text, 26, "#ffd84a")]}
    return canvas([strip], name="DicaCanvas")


def arena_backdrop(x0, x1, floor_top, sky, stands_tint):
    # The sky fills the view wherever the camera goes, also when a defeat pulls the view back.
    out = [{"name": "Ceu", "sprite": {"image": "art/sky.png", "fillsView": True, "order": -40, "tint": sky}}]
    for i, x in enumerate(range(x0, x1, 16)):
        out.append({"name": "Arquibancada%d" % i, "position": [x + 8, floor_top + 2.0],
                    "sprite": {"image": "art/stands.png", "size": [16.1, 4.5], "order": -30, "tint": stands_tint}})
    return out


# --- The chicken (level 7) -------------------------------------------------------------

CHICKEN_Y = 6.75   # her body's centre: the sprite is 5.5 high and its bottom unit (her feet) sits in the straw


def est1boss():
    g = Grid(30, 22, -14, -4)
    g.fill(-14, -10, -4, 18, "S")          # left wall
    g.ground(-10, 16, 1)                    # the floor, top at y = 1
    g.fill(4, 16, 1, 5, "S")                # the boss's perch, top at y = 5
    g.fill(4, 16, 4, 5, "P")                # straw on the perch
    g.fill(12, 16, 5, 18, "S")              # right wall
    tiles = g.tiles()
    tiles["legend"]["P"] = "art/palha.png"

    objects = boss_common(7, "music/chefe1.ogg", start=(-1, 2))
    # She sits in her straw: a unit lower than standing on the perch and drawn behind the tiles,
    # so the straw hides her feet and her comb (top at 9.5) stays under the HUD's top bar.
    boss = {
        "name": "Boss Galinha", "tag": "Inimigo", "layer": "Enemy", "position": [7, CHICKEN_Y],
        "sprite": {"image": "art/boss_galinha_idle_0.png", "size": [5.5, 5.5], "order": -12},
        "animator": "anims/boss_galinha.json",
        "behaviours": [{"type": "BossGalinha", "vidas": 3, "tempoAtaque": 1.2, "cabeca": "Cabeca",
                        "spawnMilho": "Boss Galinha/Bico", "objetoMilho": "Milho",
                        "spawnGalinha": "Boss Galinha/Pes", "objetoGalinha": "Pintinho",
                        "objetoFumaca": "ExplosaoChefe", "spawnFumaca": "Boss Galinha/Cauda",
                        "vermelho": "Cabeca/Vermelho", "musica": "Musica"}],
        "children": [{"name": "Bico", "position": [-2.6, 0.75]},
                     {"name": "Pes", "position": [-1.5, -1.0]},      # chicks start on the straw, at y 5.75
                     {"name": "Cauda", "position": [1.8, 1.2]},
                     # Her neck-attack picture's neck leaves its top edge (y 9.5) at x 5.1 to 6.3;
                     # this column carries it on up out of the view, so it never ends in mid-air.
                     {"name": "PescocoAlto", "position": [-1.29, 6.75],
                      "sprite": {"image": "art/pescoco_galinha.png", "size": [1.2, 8], "order": -12, "visible": False},
                      "behaviours": [{"type": "PescocoErguido"}]}],
    }
    head = {
        "name": "Cabeca", "tag": "Inimigo", "layer": "Enemy", "position": [1, 13],
        "note": "The boss's head: the only part that takes hits. It pecks down from above in three columns.",
        "body": {"type": "dynamic", "gravityScale": 0, "freezeRotation": True},
        "colliders": [{"box": [1.2, 1.3], "trigger": True}],
        "sprite": {"image": "art/cabeca_galinha_0.png", "size": [1.6, 1.6], "order": 7},
        "animator": "anims/cabeca_galinha.json",
        "behaviours": [{"type": "CabecaGalinha", "texto": "DicaCanvas/Dica"}],
        "children": [
            {"name": "Pescoco", "position": [0, 6.7], "sprite": {"image": "art/pescoco_galinha.png", "size": [0.8, 12], "order": 6}},
            {"name": "Vermelho", "active": False,
             "sprite": {"image": "art/alvo_vermelho_0.png", "size": [2.2, 2.2], "order": 9},
             "animator": {"initial": "a", "states": [{"name": "a", "frames": ["art/alvo_vermelho_0.png", "art/alvo_vermelho_1.png"], "fps": 6}]}},
        ],
    }
    # The head waits at y 8.22 (top 9.02) before each peck and her comb reaches 9.5; the player
    # and the chicks move on the floor at y 1, which on a touch screen must stay above the thumb
    # buttons (their tops 150 of the screen's 720 pixels up). An 11-unit view cannot hold both,
    # so the camera steps 2.3 back (the view grows to about 13.5 units) and rises by 0.5: the
    # floor shows about 170 pixels up and the comb about 20 pixels under the HUD's top bar. The
    # head never comes below the floor, so the hint on the strip of ground under it (between the
    # touch buttons) covers nothing the fight shows.
    frame = {"name": "CameraArena", "behaviours": [{"type": "CameraArena", "camera": "jogador/Main Camera",
                                                    "subida": 0.5, "recuo": 2.3}]}
    objects += [boss, head, frame, hint("Acerte a cabeça da galinha quando ela descer!")]
    objects += arena_backdrop(-14, 16, 1, [0.95, 0.75, 0.55, 1], [0.85, 0.7, 0.6, 1])
    return {"note": "Stadium 1, the boss: the giant chicken on its perch pecks from above in three columns, spits corn and sends chicks.",
            "tiles": tiles, "objects": objects}


BUILT = {7: est1boss}


# --- The orca (level 14) ---------------------------------------------------------------

DROPS_X = (-8.6, -6.0, -3.4, -0.8, 1.8, 6.4)


def est2boss():
    g = Grid(30, 16, -14, -6)
    g.fill(-14, -10, -6, 10, "S")          # left wall
    g.fill(-10, 12, -6, -2, "T")            # the pool floor, top at y = -2
    g.fill(-10, 12, 5, 10, "S")             # the ceiling the drops hang from
    g.fill(12, 16, -6, 10, "S")             # right wall
    tiles = g.tiles()
    tiles["legend"]["T"] = "art/azulejo.png"

    objects = boss_common(14, "music/chefe2.ogg", start=(-7, -1))
    boss = {
        "name": "Boss Orca", "tag": "Inimigo", "layer": "EnemyWall", "position": [7, -0.65],
        "note": "The orca takes hits on its body, one per water attack, in the attack's first four seconds.",
        "body": {"type": "dynamic", "gravityScale": 0, "freezeRotation": True, "freezeX": True, "freezeY": True},
        "colliders": [{"box": [3.8, 1.7], "offset": [0.2, -0.2]}],
        "sprite": {"image": "art/boss_orca_idle_0.png", "size": [5.4, 2.7], "order": 6},
        "animator": "anims/boss_orca.json",
        "behaviours": [{"type": "BossOrca", "tempoAtaque": 1.2, "objetoPeixe": "Peixe", "spawnPeixe": "Boss Orca/Boca",
                        "objetoOnda": "Onda", "spawnOnda": "Boss Orca/Onda", "local": "Boss Orca/Costas",
                        "local2": "Boss Orca/Cauda", "objetoFumaca": "ExplosaoChefe",
                        "vermelho": "Boss Orca/Vermelho", "musica": "Musica", "texto": "DicaCanvas/Dica"}],
        "children": [{"name": "Boca", "position": [-2.6, -0.3]},
                     {"name": "Onda", "position": [-3.0, -0.95]},
                     {"name": "Costas", "position": [0.5, 0.6]},
                     {"name": "Cauda", "position": [2.2, 0.2]},
                     {"name": "Vermelho", "active": False, "position": [0.3, 0.2],
                      "sprite": {"image": "art/alvo_vermelho_0.png", "size": [1.8, 1.8], "order": 9},
                      "animator": {"initial": "a", "states": [{"name": "a", "frames": ["art/alvo_vermelho_0.png", "art/alvo_vermelho_1.png"], "fps": 6}]}}],
    }
    drops = [at("Gota", x, 4.45, name="Gota%d" % i) for i, x in enumerate(DROPS_X)]
    # The pool's water, wall to wall over the tiled floor: only a see-through picture in front of
    # the play (no tag, no collider), so the player wades in it as on dry tiles and the fight's
    # rules stay as they are. It comes up to 0.8 over the floor, below the orca's red marker.
    water = {"name": "AguaPiscina", "position": [1, -1.6],
             "sprite": {"image": "art/water_shallow.png", "size": [22, 0.8], "order": 20, "tint": [1, 1, 1, 0.7]}}
    objects += [boss] + drops + [water, hint("Bata na orca quando ela piscar em vermelho!")]
    objects += arena_backdrop(-14, 16, -2, [0.6, 0.8, 1.0, 1], [0.55, 0.7, 0.9, 1])
    return {"note": "Stadium 2, the boss: the orca at the end of its pool leaps to send waves, spouts water that lets the drops fall, and sends fish.",
            "tiles": tiles, "objects": objects}


BUILT[14] = est2boss


# --- The pig (level 21) ----------------------------------------------------------------

def est3boss():
    g = Grid(34, 16, -14, -5)
    g.fill(-14, -10, -5, 11, "S")          # left wall
    g.fill(-10, 11, -5, -1, "L")            # the pen's mud floor, top at y = -1
    g.fill(9, 20, -5, 11, "S")              # right wall, right behind the pig: no corner a charge never reaches
    tiles = g.tiles()
    tiles["legend"]["L"] = "art/chao_lama.png"

    objects = boss_common(21, "music/chefe3.ogg", start=(-7, 0))
    boss = {
        "name": "Boss Porco", "tag": "Inimigo", "layer": "EnemyWall", "position": [7, 0.35],
        "note": "The pig takes hits on its body while its stakes are down at the start of a charge. It runs 13 units left "
                "and back; the wall stands right behind it, so there is no corner its charge never reaches.",
        "body": {"type": "dynamic", "mass": 20, "gravityScale": 3, "freezeRotation": True},
        "colliders": [{"box": [3.0, 2.0], "offset": [0, -0.3], "friction": 0}],
        "sprite": {"image": "art/boss_porco_idle_0.png", "size": [3.6, 2.7], "order": 6},
        "animator": "anims/boss_porco.json",
        "behaviours": [{"type": "BossPorco", "vida": 3, "tempoAtaque": 1.2, "espinhos": "Estacas",
                        "spawnPorco": "Boss Porco/Pe", "objetoPorco": "Leitao",
                        "spawnLama": "Boss Porco/Focinho", "objetoLama": "Lama", "objetoFumaca": "ExplosaoChefe",
                        "local1": "Boss Porco/Costas", "local2": "Boss Porco/Cabeca", "local3": "Boss Porco/Rabo",
                        "vermelho": "Boss Porco/Vermelho", "musica": "Musica", "texto": "DicaCanvas/Dica"}],
        "children": [{"name": "Pe", "position": [-2.0, -0.6]},
                     {"name": "Focinho", "position": [-2.2, -0.95]},
                     {"name": "Costas", "position": [0.4, 0.8]},
                     {"name": "Cabeca", "position": [-1.2, 0.4]},
                     {"name": "Rabo", "position": [1.4, 0.2]},
                     {"name": "Vermelho", "active": False, "position": [0, 0.2],
                      "sprite": {"image": "art/alvo_vermelho_0.png", "size": [1.8, 1.8], "order": 9},
                      "animator": {"initial": "a", "states": [{"name": "a", "frames": ["art/alvo_vermelho_0.png", "art/alvo_vermelho_1.png"], "fps": 6}]}}],
    }
    stakes = {"name": "Estacas", "tag": "Inimigo", "layer": "EnemyWeapon", "position": [3.5, -0.1],
              "note": "The pig's stakes: raised at y = -0.1 they hurt, lowered to -1.5 in its weak moment they are below the feet.",
              "colliders": [{"box": [2.8, 0.6], "offset": [0, 0.15], "trigger": True}],
              "sprite": {"image": "art/estacas.png", "size": [3, 1.4], "order": -12}}
    objects += [boss, stakes, hint("Bata no porco quando ele piscar em vermelho!")]
    objects += arena_backdrop(-14, 20, -1, [1.0, 0.7, 0.6, 1], [0.8, 0.6, 0.5, 1])
    return {"note": "Stadium 3, the boss: the pig behind its stakes slams mud, calls piglets and charges 13 units each way.",
            "tiles": tiles, "objects": objects}


BUILT[21] = est3boss
