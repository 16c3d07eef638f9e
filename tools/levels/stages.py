"""The stages of the game and the scenes around them."""
import arenas
import frontend
import stadium1
import stadium2
import stadium3
from grid import Grid
from looks import STADIUMS, SILHOUETTE, dress
from pieces import at, backdrop, canvas, label, level_common

LEVELS = [  # (number, stadium, stage or 0 for the boss)
    (n, (n - 1) // 7 + 1, (n - 1) % 7 + 1 if (n - 1) % 7 < 6 else 0) for n in range(1, 22)
]


def level_name(stadium, stage):
    return "Est%dBoss" % stadium if stage == 0 else "Est%dFase%d" % (stadium, stage)


def entry_scene(stadium, stage):
    """The stadium's picture under a banner with the stadium and the stage; seven steps show where
    the stage lies in the stadium, and a boss level shows the boss's dark shape and name."""
    look = STADIUMS[stadium]
    title = "Estádio %d" % stadium
    subtitle = "Chefe" if stage == 0 else "Fase %d" % stage
    step = 7 if stage == 0 else stage
    steps = []
    for i in range(1, 8):
        colour = "#ffd84a" if i == step else "#ffffff" if i < step else "#00000080"
        size = (56, 56) if i == 7 else (40, 40)
        steps.append({"name": "Passo%d" % i, "ui": {"anchor": [0.5, 0.5], "offset": [(i - 4) * 80, 215],
                                                    "size": list(size)}, "sprite": {"fill": colour}})
    card = [
        {"name": "Estadio%dImagem" % stadium, "ui": {"anchor": [0.5, 0.5], "size": [1280, 720]},
         "sprite": {"image": look["picture"]}},
        {"name": "Faixa", "ui": {"anchor": [0.5, 0.5], "offset": [0, 110], "size": [1280, 260]},
         "sprite": {"fill": look["colour"] + "e0"}},
        label("Estadio", [0.5, 0.5], [0, 60], [1000, 90], title, 72),
        label("Etapa", [0.5, 0.5], [0, 150], [1000, 70], subtitle, 52, "#ffd84a"),
    ] + steps
    if stage == 0:
        picture, size, name = look["boss"]
        card.append({"name": "Chefe", "ui": {"anchor": [0.5, 0.5], "offset": [0, -130], "size": list(size)},
                     "sprite": {"image": picture, "tint": SILHOUETTE}})
        card.append({"name": "FaixaChefe", "ui": {"anchor": [0.5, 0.5], "offset": [0, -290], "size": [460, 84]},
                     "sprite": {"fill": "#000000a8"}, "children": [
                         label("NomeChefe", [0.5, 0.5], [0, 0], [440, 70], name, 56, "#ffd84a")]})
    return {
        "note": "Entry scene: a title card, then its level (the next scene in build order).",
        "objects": [
            {"name": "Main Camera", "position": [0, 0, -10], "camera": {"height": 10, "background": look["sky"]}},
            {"name": "Avanco", "behaviours": [{"type": "Avanço"}]},
            canvas(card),
        ],
    }


def placeholder(number, stadium, stage):
    """A small real level until its stage is built: ground, a few trophies, the ball and the goal."""
    g = Grid(70, 16, -6, -10)
    g.fill(-6, -4, -10, 6, "S")
    g.ground(-4, 60, -4)
    g.fill(16, 20, -1, 0, "=")
    g.fill(60, 64, -10, 6, "S")
    objects = level_common(number, "music/level1.wav", tempo_max=90, trofeu_max=0, inimigo_max=0)
    objects += [at("Trofeu", x, y) for x, y in ((6, -3.2), (8, -3.2), (17, 0.6), (18.5, 0.6), (30, -3.2))]
    objects += [at("Bola", 12, -3.4), at("Trave", 54, -2.75)] + backdrop(-6, 60, -4)
    objects[5]["behaviours"][0]["trofeuMax"] = 5
    what = "Chefe" if stage == 0 else "Fase %d" % stage
    return {"note": "Estádio %d, %s: a small level until this stage is built." % (stadium, what),
            "tiles": g.tiles(), "objects": objects}


def startup():
    return {"note": "Start-up scene: starts the online services, keeps GooglePlay (with the menu music) "
                    "through every scene change and opens the title scene.",
            "objects": [
                {"name": "GooglePlay",
                 "audio": {"clip": "music/menu.ogg", "loop": True, "playOnStart": True, "volume": 0.7, "spatial": False},
                 "behaviours": [{"type": "PlayServices"}, {"type": "Volume"}]},
                {"name": "Main Camera", "position": [0, 0, -10], "camera": {"height": 10, "background": "#0b1a30"}},
            ]}


def built_levels():
    """Level number -> the function that lays it out, gathered from each stadium's and the arenas' module."""
    built = {}
    for module in (stadium1, stadium2, stadium3, arenas):
        for number, make in module.BUILT.items():
            assert number not in built, "level %d is laid out twice" % number
            built[number] = make
    return built


EARTH_BELOW = 4  # units of earth the view needs under a floor: it shows 3.1 below a player standing on it


def underground(scene):
    """Earth drawn under a level's grid wherever its deepest floors lie less than EARTH_BELOW
    above the grid's bottom, so a diver on a pool's floor sees earth, not the sky. The rows are
    pictures only (not solid), and the grid's origin moves down with them, so every collider
    stays where it was and every replay plays the same. Returns the scene."""
    if "tiles" not in scene:
        return scene
    grid = scene["tiles"][0] if isinstance(scene["tiles"], list) else scene["tiles"]
    rows, (x0, y0) = grid["rows"], grid["origin"]
    shallowest = len(rows)
    for col in range(len(rows[0])):
        for depth in range(len(rows)):  # depth: rows above the grid's bottom
            if rows[len(rows) - 1 - depth][col] in ". ":
                shallowest = min(shallowest, depth)
                break
    extra = EARTH_BELOW - shallowest
    if extra > 0:
        grid["legend"]["_"] = {"image": "art/dirt.png", "solid": False}
        grid["rows"] = rows + ["_" * len(rows[0])] * extra
        grid["origin"] = [x0, y0 - extra]
    return scene


def all_scenes():
    yield "Inicio", startup()
    yield "TelaInicial", frontend.telainicial()
    yield "Fases", frontend.fases([(n, s, st, level_name(s, st)) for n, s, st in LEVELS])
    yield "CutScene", frontend.cutscene()
    for stadium in (1, 2, 3):
        yield "Mundial%d" % stadium, frontend.mundial(stadium)
    yield "Final", frontend.finalcut()
    built = built_levels()
    for number, stadium, stage in LEVELS:
        name = level_name(stadium, stage)
        yield name + "Pre", entry_scene(stadium, stage)
        scene = built[number]() if number in built else placeholder(number, stadium, stage)
        yield name, dress(underground(scene), stadium, name)


def level_table():
    """The game's level table, in level order: each level's number, stadium and stage (0 for the
    boss), its scene (also the level-select button's operation), its entry scene, its best-score
    key (stages only, numbered in play order), its level-select marker and the stored "fases"
    that opens it. The game builds its own table from this file."""
    table, stages_so_far = [], 0
    for number, stadium, stage in LEVELS:
        stages_so_far += stage != 0
        table.append({"number": number, "stadium": stadium, "stage": stage, "scene": level_name(stadium, stage),
                      "entry": level_name(stadium, stage) + "Pre",
                      "record": "score%d" % stages_so_far if stage else None,
                      "marker": "cadiado%d" % number, "openWith": number - 1})
    return table


def build_order():
    order = ["Inicio", "TelaInicial", "Fases", "CutScene"]
    for number, stadium, stage in LEVELS:
        name = level_name(stadium, stage)
        order += [name + "Pre", name]
        if stage == 0:
            order.append("Mundial%d" % stadium)
    return order + ["Final"]
