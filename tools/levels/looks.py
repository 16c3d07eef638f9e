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
