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
#   pictures: a picture of the first stadium -> its own (tiles, stands, clouds, sky)
#   music: the stage loop in place of the first stadium's (a boss keeps its own)
#   stands_tint: the tint of the distant stands
#   sky: the picture of a sky that fills the view; without it the camera's own background stays
#        (the first and second stadiums' day sky)
LEVEL_MUSIC = "music/level1.wav"
SCENE_LOOKS = {
    2: {"pictures": {"art/grass.png": "art/grass2.png", "art/dirt.png": "art/dirt2.png",
                     "art/brick.png": "art/brick2.png", "art/stone.png": "art/stone2.png"},
        "music": "music/level2.wav", "stands_tint": [0.55, 0.62, 0.7, 1]},
    3: {"pictures": {"art/grass.png": "art/grass3.png", "art/dirt.png": "art/dirt3.png",
                     "art/brick.png": "art/brick3.png", "art/stone.png": "art/stone3.png",
                     "art/stands.png": "art/stands3.png", "art/clouds.png": "art/clouds3.png"},
        "music": "music/level3.wav", "stands_tint": [0.8, 0.72, 0.8, 1],
        "sky": {"picture": "art/sky3.png"}},
}

def dress(scene, stadium):
    """Gives a level scene its stadium's look, in place; returns the scene."""
    look = SCENE_LOOKS.get(stadium)
    if look is None:
        return scene
    swap = look["pictures"]
    for grid in scene["tiles"] if isinstance(scene["tiles"], list) else [scene["tiles"]]:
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
            sprite["tint"] = list(look["stands_tint"])
        if o.get("name") == "Musica" and o["audio"]["clip"] == LEVEL_MUSIC:
            o["audio"]["clip"] = look["music"]
    if "sky" in look:
        scene["objects"] = [o for o in scene["objects"] if o.get("name") != "Ceu"] + sky(look["sky"])
    return scene


def sky(look):
    """The sky picture stretched over the whole view wherever the camera goes, behind the stands
    and the clouds, so no height of a stage shows past it."""
    return [{"name": "Ceu", "sprite": {"image": look["picture"], "fillsView": True, "order": -40}}]
