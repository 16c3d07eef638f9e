"""Signs in a stage's world that teach its controls, in the words of the device being played.

Kept apart from the stage layouts: each sign names only the x it stands at, and stands on the
ground found there in the stage's tile grid, so a stage's ground can be reworked and its signs
follow it (or the generator stops, naming the sign, if its ground is gone)."""

# (x, keyboard, gamepad, thumb buttons) of every sign, by stage. The keyboard's words name the
# keys through marks the sign fills with the keys the player has now (game/level/Placa.h):
# with the default keys they read "← → ou A D para correr", "Espaço, ↑ ou W para pular", ...
SIGNS = {
    "Est1Fase1": [
        (1, "{esquerda direita+} para correr", "Analógico ou direcional para correr", "◀ ▶ para correr"),
        (17, "{pulo+} para pular", "A para pular", "B para pular"),
        (30, "{ataque} para atacar", "X para atacar", "A para atacar"),
        (50, "Na água, segure {pulo} para nadar", "Na água, segure A para nadar", "Na água, segure B para nadar"),
    ],
}

BOARD = (4.6, 0.9)   # width, height in world units
POST_HEIGHT = 0.8    # from the ground to the board's foot
ORDER = -5           # behind the player, the pickups and the rivals, before the backdrop
# What a sign must not stand in or over.
NOT_UNDER_A_SIGN = ("Agua", "AguaRasa", "Buraco", "Espinho")


def ground_top(tiles, x):
    """The top of the ground rising from the grid's bottom at world x (floating platforms above
    a gap do not count), or None where the column is open to the bottom."""
    rows, (x0, y0) = tiles["rows"], tiles["origin"]
    column = int(x) - x0
    if not 0 <= column < len(rows[0]):
        return None
    height = 0
    for row in reversed(rows):
        if row[column] == ".":
            break
        height += 1
    return y0 + height if height else None


def stand(scene_name, tiles, objects, x):
    """The ground height a sign at x stands on: flat under the whole board, no water or pit."""
    half = BOARD[0] / 2
    tops = {ground_top(tiles, x + dx) for dx in (-half, 0, half - 0.01)}
    if len(tops) != 1 or None in tops:
        raise SystemExit("%s: the sign at x=%s has no flat ground under it (ground tops %s)" % (scene_name, x, sorted(
            t for t in tops if t is not None)))
    for o in objects:
        if o.get("template") in NOT_UNDER_A_SIGN:
            ox, sx = o["position"][0], o.get("scale", [1])[0]
            if abs(ox - x) < half + sx / 2:
                raise SystemExit("%s: the sign at x=%s stands over %s at x=%s" % (scene_name, x, o["template"], ox))
    return tops.pop()


def sign(number, x, top, keyboard, gamepad, touch):
    w, h = BOARD
    return {"name": "Placa%d" % number, "position": [x, top], "children": [
        {"name": "Poste", "position": [0, POST_HEIGHT / 2],
         "sprite": {"fill": "#5b3a1e", "size": [0.18, POST_HEIGHT], "order": ORDER}},
        {"name": "Quadro", "position": [0, POST_HEIGHT + h / 2],
         "sprite": {"fill": "#8a5a2b", "size": [w, h], "order": ORDER},
         "text": {"text": "", "size": 26, "color": "#fff6d8", "align": "center"},
         "behaviours": [{"type": "Placa", "teclado": keyboard, "controle": gamepad, "toque": touch}]}]}


def add_signs(scene_name, doc):
    """The scene with its signs added to its objects (the scene itself when it has none)."""
    wanted = SIGNS.get(scene_name)
    if not wanted:
        return doc
    tiles = doc["tiles"][0] if isinstance(doc["tiles"], list) else doc["tiles"]
    signs = [sign(i + 1, x, stand(scene_name, tiles, doc["objects"], x), *words) for i, (x, *words) in enumerate(wanted)]
    return {**doc, "objects": doc["objects"] + signs}
