"""The pieces a stage is laid out with: placed objects, the objects every stage has, ground
shapes, rows and arcs of pickups, and the stage scene with its counts set from what is placed."""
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


# The enemy kinds a stage places: templates whose enemy carries a damage receiver (the game
# counts those by the receiver's mark, and --check-content holds InimigoMax to it). The
# replay planner reads this list too.
ENEMIES = ("Cabeludo", "Galinha", "Juiz", "Veio", "Ladrao", "Porco", "Pinguco", "Craqueiro")


def count(objects, template):
    return sum(1 for o in objects if o.get("template") == template)
