"""Building blocks of UI objects (logical canvas 1280x720, y down)."""


def rect(anchor, offset, size):
    return {"anchor": list(anchor), "offset": list(offset), "size": list(size)}


def canvas(children, name="Canvas", behaviours=None):
    o = {"name": name, "ui": rect((0.5, 0.5), (0, 0), (1280, 720)), "children": children}
    if behaviours:
        o["behaviours"] = behaviours
    return o


def label(name, anchor, offset, size, text, px=36, color="#ffffff", align="center", enabled=True):
    t = {"text": text, "size": px, "color": color, "align": align}
    if not enabled:
        t["enabled"] = False
    return {"name": name, "ui": rect(anchor, offset, size), "text": t}


def box(name, anchor, offset, size, fill, active=True, children=None):
    o = {"name": name, "ui": rect(anchor, offset, size), "sprite": {"fill": fill}}
    if not active:
        o["active"] = False
    if children:
        o["children"] = children
    return o


def image(name, anchor, offset, size, path, active=True, tint=None):
    o = {"name": name, "ui": rect(anchor, offset, size), "sprite": {"image": path}}
    if tint:
        o["sprite"]["tint"] = tint
    if not active:
        o["active"] = False
    return o


def button(name, anchor, offset, size, actions, text="", fill="#1d3557", px=34, image_path=None, active=True,
           children=None, shortcuts=None, focus_on_open=False):
    """A button clicked by a finger, the mouse or, through the focus, a key; `shortcuts` are the
    menu commands that also click it ("back": Escape or the gamepad's east button); `focus_on_open`
    gives it the focus whenever its panel opens (a question's safe answer)."""
    o = {"name": name, "ui": rect(anchor, offset, size),
         "sprite": {"image": image_path} if image_path else {"fill": fill},
         "button": {"onClick": list(actions)}}
    if shortcuts:
        o["button"]["shortcuts"] = list(shortcuts)
    if focus_on_open:
        o["button"]["focusOnOpen"] = True
    kids = []
    if text:
        kids.append(label("Texto", (0.5, 0.5), (0, 0), size, text, px))
    kids += children or []
    if kids:
        o["children"] = kids
    if not active:
        o["active"] = False
    return o


def blocker(name, anchor, offset, size, text=""):
    """Covers what is under it and takes its touches (a fill stops presses; no focus, no action)."""
    o = {"name": name, "ui": rect(anchor, offset, size), "sprite": {"fill": "#000000b0"}}
    if text:
        o["children"] = [label("Texto", (0.5, 0.5), (0, 0), size, text, 30)]
    return o


def panel(name, title, children, size=(900, 600), active=False):
    """A dimming layer over the whole canvas and a frame: both stop presses, so nothing under
    an open panel reacts, and the key focus stays on the panel's buttons."""
    kids = [box("Fundo", (0.5, 0.5), (0, 0), (1280, 720), "#000000a8"),
            box("Quadro", (0.5, 0.5), (0, 0), size, "#14213d"),
            label("Titulo", (0.5, 0.5), (0, -size[1] / 2 + 50), (size[0] - 40, 70), title, 48)]
    o = {"name": name, "ui": rect((0.5, 0.5), (0, 0), (1280, 720)), "children": kids + children}
    if not active:
        o["active"] = False
    return o
