#!/usr/bin/env python3
"""The files the browser build packs into its page, made smaller without changing what the game
reads: every JSON file with the spaces between its tokens taken out (the tokens themselves, and
so any fault the game would report, stay as written), everything else copied as it is, and the
font cut down to the characters the game can show.

    tools/web/pack-content.py CONTENT FONT OUT

writes OUT/content/ and OUT/font.ttf. The font keeps the characters of every text in the
content and the ranges the game's own words are drawn from (Latin, punctuation, arrows and the
shapes of the thumb buttons), so a text the code puts together from those shows as on the
desktop."""
import os
import shutil
import sys

from fontTools import subset

# Unicode ranges kept in the font beside the content's characters: Basic Latin, Latin-1 and
# Latin Extended-A, general punctuation (dashes, ellipsis), arrows, geometric shapes.
KEPT_RANGES = [(0x20, 0x7E), (0xA0, 0x17F), (0x2000, 0x206F), (0x2190, 0x21FF), (0x25A0, 0x25FF)]


def without_spaces(text):
    """JSON text with the white space between tokens removed; strings are kept byte for byte."""
    out, i, n = [], 0, len(text)
    while i < n:
        c = text[i]
        if c == '"':
            j = i + 1
            while text[j] != '"':
                j += 2 if text[j] == "\\" else 1
            out.append(text[i:j + 1])
            i = j + 1
        elif c in " \t\r\n":
            i += 1
        else:
            out.append(c)
            i += 1
    return "".join(out)


def pack_content(source, target):
    """Copies the content folder, JSON files without their spaces; returns every character
    the JSON files hold."""
    characters = set()
    for folder, _, files in os.walk(source):
        into = os.path.join(target, os.path.relpath(folder, source))
        os.makedirs(into, exist_ok=True)
        for name in files:
            src, dst = os.path.join(folder, name), os.path.join(into, name)
            if not name.endswith(".json"):
                shutil.copyfile(src, dst)
                continue
            with open(src, encoding="utf-8") as f:
                text = f.read()
            characters.update(text)
            with open(dst, "w", encoding="utf-8") as f:
                f.write(without_spaces(text))
    return characters


def pack_font(font, characters, target):
    codes = {ord(c) for c in characters if ord(c) >= 0x20}
    for first, last in KEPT_RANGES:
        codes.update(range(first, last + 1))
    options = subset.Options()
    options.layout_features = ["*"]
    options.name_IDs = ["*"]
    options.notdef_outline = True
    options.drop_tables += ["FFTM"]  # a font tool's time stamps, which the subsetter cannot keep
    loaded = subset.load_font(font, options)
    cutter = subset.Subsetter(options)
    cutter.populate(unicodes=sorted(codes))
    cutter.subset(loaded)
    subset.save_font(loaded, target, options)


def main():
    if len(sys.argv) != 4:
        raise SystemExit("usage: pack-content.py CONTENT FONT OUT")
    content, font, out = sys.argv[1:]
    if os.path.exists(os.path.join(out, "content")):
        shutil.rmtree(os.path.join(out, "content"))
    characters = pack_content(content, os.path.join(out, "content"))
    pack_font(font, characters, os.path.join(out, "font.ttf"))


if __name__ == "__main__":
    main()
