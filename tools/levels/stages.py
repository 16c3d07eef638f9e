"""The stages of the game and the scenes around them."""
from grid import Grid
from looks import STADIUMS, SILHOUETTE, dress

LEVELS = [  # (number, stadium, stage or 0 for the boss)
    (n, (n - 1) // 7 + 1, (n - 1) % 7 + 1 if (n - 1) % 7 < 6 else 0) for n in range(1, 22)
]


def level_name(stadium, stage):
    return "Est%dBoss" % stadium if stage == 0 else "Est%dFase%d" % (stadium, stage)


def at(template, x, y, **extra):
    o = {"template": template, "position": [x, y]}
    o.update(extra)
    return o


def scaled(template, x, y, w, h, **extra):
    return at(template, x, y, scale=[w, h], **extra)


def canvas(children, name="Canvas"):
    return {"name": name, "ui": {"anchor": [0.5, 0.5], "size": [1280, 720]}, "children": children}


def label(name, anchor, offset, size, text, px=40, color="#ffffff", align="center"):
    return {"name": name, "ui": {"anchor": anchor, "offset": offset, "size": size},
            "text": {"text": text, "size": px, "color": color, "align": align}}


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


def level_common(number, music, tempo_max, trofeu_max, inimigo_max, start=(-2, -3)):
    """The objects every stage has: the player, its death sound, the music and the controller."""
    return [
        at("Jogador", start[0], start[1], behaviours=[{"type": "Jogador", "morteSom": "SomMorte"}]),
        {"name": "SomMorte", "audio": {"clip": "sounds/death.wav", "spatial": False}},
        {"name": "SocoPosicao", "behaviours": [{"type": "Soco", "objetoImpacto": "ImpactoSoco", "objetoPunho": "Fogo"}]},
        {"name": "Musica", "audio": {"clip": music, "loop": True, "playOnStart": True, "volume": 0.7, "spatial": False}},
        {"template": "Controles"},
        {"template": "GameGeral",
         "behaviours": [{"type": "GameGeral", "proximaFase": number, "trofeuMax": trofeu_max,
                         "tempoMax": tempo_max, "InimigoMax": inimigo_max,
                         "torcedor": "jogador/torcedor", "mito": "jogador/mito", "musica": "Musica"}]},
    ]


def backdrop(x0, x1, ground_top):
    """Distant stands and clouds behind a stage (pictures only, nothing to touch)."""
    out = []
    for i, x in enumerate(range(x0, x1, 16)):
        out.append({"name": "Arquibancada%d" % i, "position": [x + 8, ground_top + 2.0],
                    "sprite": {"image": "art/stands.png", "size": [16.1, 4.5], "order": -30, "tint": [0.7, 0.78, 0.95, 1]}})
    for i, x in enumerate(range(x0, x1, 23)):
        out.append({"name": "Nuvem%d" % i, "position": [x + 5, ground_top + 9 + (i % 3) * 0.8],
                    "sprite": {"image": "art/clouds.png", "size": [5, 1.8], "order": -31}})
    return out


def row(template, x0, x1, y, step=1.5):
    """Pickups in a line from x0 towards x1 (x1 included when the step lands on it)."""
    out, x = [], x0
    while x <= x1 + 1e-6:
        out.append(at(template, round(x, 2), y))
        x += step
    return out


# The player's jump, measured (docs/levels.md): leaves the ground at about 14 units/s and falls
# back at about 29 units/s^2; the run is 7 units/s.
JUMP_SPEED, GRAVITY, RUN = 13.95, 28.9, 7.0


def arc(template, x0, y0, n, dt=0.12, run=RUN):
    """Pickups along a running jump that leaves x0 with the player's centre at y0."""
    return [at(template, round(x0 + run * t, 2), round(y0 + JUMP_SPEED * t - GRAVITY * t * t / 2, 2))
            for t in (dt * (i + 1) for i in range(n))]


def pit(grid, x0, x1, top, floor=-10):
    """A pit from x0 to x1 in ground whose top is `top`: a floor of spikes far below and the
    pit's mouth, where the camera lets go of a falling player."""
    grid.ground(x0, x1, floor)
    w, cx = x1 - x0, (x0 + x1) / 2
    return [scaled("Espinho", cx, floor + 0.25, w, 1), scaled("Buraco", cx, top - 1, w, 1)]


PLATFORM_Y = -4.25  # a moving platform whose top is level with ground whose top is at -4


def climb(grid, x0, top0, steps, width=2, rise=2):
    """A flight of solid steps going up to the right from x0, the first one `rise` above top0 (a
    negative rise goes down); returns the x where the flight ends and the height of its last step."""
    x, top = x0, top0
    for _ in range(steps):
        top += rise
        grid.ground(x, x + width, top)
        x += width
    return x, top


def terrace(grid, placed, x0, x1, rise=2):
    """Lifts the stretch x0 <= x < x1 of a laid-out stage by `rise` tiles, everything on it
    included: the columns of the grid move up (earth fills in under them) and so does every
    object of `placed` standing in the stretch. The way climbs a step at x0 and drops at x1."""
    for col in range(grid.col_of(x0), grid.col_of(x1)):
        column = [grid.cells[r][col] for r in range(grid.height)]
        assert all(c == "." for c in column[:rise]), "no room over the stretch to lift it"
        column = column[rise:] + ["#"] * rise
        for r in range(grid.height):
            grid.cells[r][col] = column[r]
    for o in placed:
        if x0 <= o["position"][0] < x1:
            o["position"] = [o["position"][0], o["position"][1] + rise]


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


def goal_end(ball_x, goal_x, ground_top):
    """The ball, the sign before the goal and the goal, on ground whose top is ground_top."""
    return [at("Bola", ball_x, ground_top + 0.6), at("Trave", goal_x, ground_top + 1.25),
            {"name": "Placa", "position": [goal_x - 16, ground_top + 1.0],
             "sprite": {"image": "art/sign_goal.png", "size": [1, 1], "order": 1}}]


def set_counts(objects):
    """trofeuMax and InimigoMax from what is placed: a master trophy counts as one trophy of the
    stage (the tally counts it so), an enemy is anything that carries a damage receiver."""
    controller = next(o for o in objects if o.get("template") == "GameGeral")["behaviours"][0]
    controller["trofeuMax"] = count(objects, "Trofeu") + count(objects, "TrofeuMaster")
    controller["InimigoMax"] = sum(count(objects, t) for t in ENEMIES)


def stage_scene(note, grid, objects):
    """A stage's scene: its tiles and objects, with the controller's counts set from what is placed."""
    set_counts(objects)
    return {"note": note, "tiles": grid.tiles(), "objects": objects}


# Templates that carry a damage receiver, so the tally counts them as enemies.
ENEMIES = ("Cabeludo", "Galinha", "Juiz", "Veio", "Ladrao", "Porco", "Pinguco", "Craqueiro")


def count(objects, template):
    return sum(1 for o in objects if o.get("template") == template)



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
    import arenas
    import stadium1
    import stadium2
    import stadium3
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
    import frontend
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
    """Level number, its scene and its entry scene, in the order of LEVELS."""
    return [{"number": n, "scene": level_name(s, st), "entry": level_name(s, st) + "Pre"} for n, s, st in LEVELS]


def build_order():
    order = ["Inicio", "TelaInicial", "Fases", "CutScene"]
    for number, stadium, stage in LEVELS:
        name = level_name(stadium, stage)
        order += [name + "Pre", name]
        if stage == 0:
            order.append("Mundial%d" % stadium)
    return order + ["Final"]
