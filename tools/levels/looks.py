"""How each stadium looks in the front end: its picture, its colour and its boss."""

# picture: the stadium (stands and pitch in its own light); colour: its banners;
# boss: the boss's picture, its size on a 1280x720 canvas (the art's own proportions) and its name.
STADIUMS = {
    1: {"picture": "art/estadio1.png", "colour": "#1b7a3a", "sky": "#4d9de0",
        "boss": ("art/boss_galinha_idle_0.png", (230, 230), "A Galinha")},
    2: {"picture": "art/estadio2.png", "colour": "#1d3557", "sky": "#34435c",
        "boss": ("art/boss_orca_idle_0.png", (360, 180), "A Orca")},
    3: {"picture": "art/estadio3.png", "colour": "#7a1f1f", "sky": "#3b1c3a",
        "boss": ("art/boss_porco_idle_0.png", (300, 225), "O Porco")},
}

SILHOUETTE = [0.05, 0.03, 0.08, 0.92]  # a boss before its fight: a dark shape, no colours


# How each stadium's levels look, applied to every scene of the stadium as it is gathered
# (stages.all_scenes), so a stage function never names its stadium's pictures. Pictures and
# music only: no collider, position or designer value changes, so every replay plays the same.
#   pictures: a picture of the first stadium -> its own (tiles, stands, clouds)
#   music: the stadium's stage loop; the stage modules all name LEVEL_MUSIC, which stands for it
#          (a boss keeps its own)
#   stands_tint: the tint of the distant stands
LEVEL_MUSIC = "music/level1.wav"
SCENE_LOOKS = {
    1: {"music": "music/level1.ogg"},
    2: {"pictures": {"art/grass.png": "art/grass2.png", "art/dirt.png": "art/dirt2.png",
                     "art/brick.png": "art/brick2.png", "art/stone.png": "art/stone2.png"},
        "music": "music/level2.ogg", "stands_tint": [0.55, 0.62, 0.7, 1]},
    3: {"pictures": {"art/grass.png": "art/grass3.png", "art/dirt.png": "art/dirt3.png",
                     "art/brick.png": "art/brick3.png", "art/stone.png": "art/stone3.png",
                     "art/stands.png": "art/stands3.png", "art/clouds.png": "art/clouds3.png"},
        "music": "music/level3.ogg", "stands_tint": [0.8, 0.72, 0.8, 1]},
}

# Each stage's own mood on top of its stadium's look: the time of day and the weather, and what
# stands behind the ground. Keyed by stage, so laying a stage out and dressing it stay apart.
#   sky: the sky picture, stretched over the whole view wherever the camera goes
#   behind: a picture in place of the distant stands (houses, rooftops, the bleachers' underside)
#   stands_tint: overrides the stadium's
#   clouds: the clouds' tint, or None for no clouds (indoors)
#   props: (picture, (width, height), every, first, rise, order): a picture every `every` units
#          from `first` past the stage's left end, its foot `rise` above the ground's top; in the
#          sky (behind the stands) or on the ground (before them)
#   rain: the rain picture drawn over the stage (chuva, or chuva_forte in the storm)
DAY_SKY = "art/sky.png"
DUSK_SKY = "art/sky3.png"
NIGHT_SKY3 = "art/sky3_noite.png"
SKY, GROUND = -35, -29  # sprite orders: the sky is at -40, the clouds at -31, the stands at -30
STARS = ("art/estrelas.png", (8, 4), 8, 0, 9.5, SKY)
PALMS = ("art/palmeira.png", (3, 4.5), 13, 4, 0, GROUND)
STAGE_LOOKS = {
    "Est1Fase1": {"sky": DAY_SKY},
    "Est1Fase2": {"sky": "art/sky_manha.png", "stands_tint": [0.85, 0.85, 0.95, 1]},
    "Est1Fase3": {"sky": DAY_SKY, "props": [("art/arco_iris.png", (18, 9), 70, 20, 3, SKY)]},
    "Est1Fase4": {"sky": DAY_SKY, "props": [("art/sol.png", (2.5, 2.5), 40, 12, 11, SKY),
                                            ("art/bandeirinhas.png", (8, 2), 8, 0, 5.2, GROUND)]},
    "Est1Fase5": {"sky": "art/sky_tarde.png", "stands_tint": [0.85, 0.78, 0.8, 1],
                  "clouds": [1, 0.9, 0.78, 1]},
    "Est1Fase6": {"sky": DAY_SKY, "behind": "art/casas.png", "stands_tint": [0.86, 0.88, 0.95, 1]},
    "Est2Fase1": {"sky": "art/sky2.png", "clouds": [0.55, 0.58, 0.65, 1], "rain": "art/chuva.png"},
    "Est2Fase2": {"sky": "art/sky2_noite.png", "behind": "art/telhados.png",
                  "stands_tint": [1, 1, 1, 1], "clouds": [0.3, 0.33, 0.42, 1], "rain": "art/chuva.png"},
    "Est2Fase3": {"sky": "art/sky_sob.png", "behind": "art/sob_arquibancada.png",
                  "stands_tint": [1, 1, 1, 1], "clouds": None},
    "Est2Fase4": {"sky": "art/sky2.png", "clouds": [0.7, 0.72, 0.78, 1],
                  "behind": "art/praia.png", "stands_tint": [1, 1, 1, 1],
                  "props": [PALMS, ("art/barraca.png", (7, 5.25), 60, 10, 0, GROUND)]},
    "Est2Fase5": {"sky": "art/sky2_noite.png", "behind": "art/telhados.png",
                  "stands_tint": [0.75, 0.8, 1, 1], "clouds": [0.3, 0.33, 0.42, 1],
                  "props": [STARS, ("art/lua.png", (2, 2), 56, 30, 10, SKY)]},
    "Est2Fase6": {"sky": "art/sky2_tempestade.png", "stands_tint": [0.4, 0.45, 0.5, 1],
                  "clouds": [0.32, 0.33, 0.38, 1], "rain": "art/chuva_forte.png"},
    "Est2Boss": {"sky": "art/sky2_noite.png", "stands_tint": [0.78, 0.82, 0.95, 1]},
    "Est3Fase1": {"sky": DUSK_SKY},
    "Est3Boss": {"sky": DUSK_SKY},
    "Est3Fase2": {"sky": DUSK_SKY, "props": [("art/sol.png", (3, 3), 48, 20, 2.5, SKY)], "clouds": [1, 0.8, 0.8, 1]},
    "Est3Fase3": {"sky": NIGHT_SKY3, "props": [STARS], "stands_tint": [0.7, 0.62, 0.72, 1]},
    "Est3Fase4": {"sky": DUSK_SKY, "behind": "art/casas.png", "stands_tint": [0.85, 0.55, 0.55, 1]},
    "Est3Fase5": {"sky": DUSK_SKY, "clouds": [0.8, 0.7, 0.9, 1],
                  "props": [("art/bandeirinhas3.png", (8, 2), 8, 0, 5.2, GROUND)]},
    "Est3Fase6": {"sky": NIGHT_SKY3, "props": [STARS, ("art/lua.png", (2, 2), 60, 40, 10, SKY)],
                  "stands_tint": [0.62, 0.55, 0.66, 1], "clouds": [0.5, 0.45, 0.6, 1]},
}

SKY_RISE = 14     # units above the ground's top that the rain reaches
RAIN_PIECE = 8    # units: one piece of rain (its picture is 128 pixels a side, drawn at 16 a unit like the rest)
RAIN_FPS = 10     # four frames a quarter of the picture apart: the rain falls 20 units a second
RAIN_ORDER = -20  # the rain falls before the sky and the stands, behind the ground and the play (kept readable)


def dress(scene, stadium, stage_name=None):
    """Gives a level scene its stadium's look and its stage's mood, in place; returns the scene."""
    look = SCENE_LOOKS.get(stadium, {})
    mood = STAGE_LOOKS.get(stage_name, {})
    swap = look.get("pictures", {})
    for grid in grids(scene):
        for k, v in grid["legend"].items():
            if isinstance(v, str):
                grid["legend"][k] = swap.get(v, v)
            elif "image" in v:
                v["image"] = swap.get(v["image"], v["image"])
    for o in scene["objects"]:
        sprite = o.get("sprite", {})
        if sprite.get("image") in swap:
            sprite["image"] = swap[sprite["image"]]
        if o.get("name", "").startswith("Arquibancada"):
            tint = mood.get("stands_tint", look.get("stands_tint"))
            if tint is not None:
                sprite["tint"] = list(tint)
            if "behind" in mood:
                sprite["image"] = mood["behind"]
        if o.get("name", "").startswith("Nuvem") and mood.get("clouds") is not None:
            sprite["tint"] = list(mood["clouds"])
        if o.get("name") == "Musica" and o["audio"]["clip"] == LEVEL_MUSIC and "music" in look:
            o["audio"]["clip"] = look["music"]
    if "clouds" in mood and mood["clouds"] is None:
        scene["objects"] = [o for o in scene["objects"] if not o.get("name", "").startswith("Nuvem")]
    if "sky" in mood:
        scene["objects"] = [o for o in scene["objects"] if o.get("name") != "Ceu"] + sky(mood["sky"])
    scene["objects"] += props(scene, mood.get("props", []))
    if "rain" in mood:
        scene["objects"] += rain(scene, mood["rain"])
    return scene


def grids(scene):
    return scene["tiles"] if isinstance(scene["tiles"], list) else [scene["tiles"]]


def extent(scene):
    """The tile grid's left, right, bottom and top, and the ground's top where the stands stand."""
    grid = grids(scene)[0]
    x0, y0 = grid["origin"]
    x1, y1 = x0 + len(grid["rows"][0]), y0 + len(grid["rows"])
    stands = [o["position"][1] for o in scene["objects"] if o.get("name", "").startswith("Arquibancada")]
    ground = min(stands) - 2.0 if stands else (y0 + y1) / 2  # the stands stand 2 above the ground's top
    return x0, x1, y0, y1, ground


def sky(picture):
    """The sky picture stretched over the whole view wherever the camera goes, behind the stands
    and the clouds, so no height of a stage shows past it."""
    return [{"name": "Ceu", "sprite": {"image": picture, "fillsView": True, "order": -40}}]


def props(scene, kinds):
    """Pictures standing behind the ground at even steps along the stage (nothing to touch)."""
    x0, x1, _, _, ground = extent(scene)
    out = []
    for picture, (w, h), every, first, rise, order in kinds:
        name = picture.split("/")[-1].split(".")[0].capitalize()
        x = x0 + first
        while x < x1:
            out.append({"name": "%s%d" % (name, len(out)), "position": [x, ground + rise + h / 2],
                        "sprite": {"image": picture, "size": [w, h], "order": order}})
            x += every
    return out


def rain(scene, picture):
    """Rain falling over the whole stage down to the ground's top, in pieces: see-through streaks
    over the backdrop. None under the ground, where the tiles would hide it and the water should
    not show it, and where its pieces would still cost their drawing."""
    x0, x1, _, y1, ground = extent(scene)
    frames = [picture.replace(".png", "_%d.png" % i) for i in range(4)]
    top = max(y1, ground + SKY_RISE)
    out = []
    for x in range(int(x0) - RAIN_PIECE, int(x1) + RAIN_PIECE, RAIN_PIECE):
        for y in range(int(ground), int(top), RAIN_PIECE):
            out.append({"name": "Chuva%d" % len(out), "position": [x + RAIN_PIECE / 2, y + RAIN_PIECE / 2],
                        "sprite": {"image": frames[0], "size": [RAIN_PIECE, RAIN_PIECE], "order": RAIN_ORDER},
                        "animator": {"initial": "cai", "states": [{"name": "cai", "frames": frames, "fps": RAIN_FPS}]}})
    return out
