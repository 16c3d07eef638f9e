#!/usr/bin/env python3
"""Writes the level scenes, their entry scenes and the build order into content/.

The JSON files are the content; this script is how they were laid out, so a designer can
move a platform here and write them again:  python3 tools/levels/make_levels.py
"""
import json
import os

from grid import Grid
import signs
import stages

CONTENT = os.path.join(os.path.dirname(__file__), "..", "..", "content")


GENERATED = "Made by tools/levels (python3 tools/levels/make_levels.py): edit the Python and run it again."


def write(relative, doc):
    """Writes a document whose first field, its note, says where it comes from."""
    note = doc.get("note")
    doc = {"note": GENERATED + (" " + note if note else ""), **{k: v for k, v in doc.items() if k != "note"}}
    path = os.path.join(CONTENT, relative)
    with open(path, "w", encoding="utf-8") as f:
        json.dump(doc, f, ensure_ascii=False, indent=1)
        f.write("\n")


def main():
    for name, doc in stages.all_scenes():
        write("scenes/%s.json" % name, signs.add_signs(name, doc))
    write("build.json", {"note": "The build order: index 0 starts the game; each entry scene is followed by its level, "
                                 "each level by what Continuar opens.",
                         "scenes": stages.build_order()})
    write("levels.json", {"note": "The level table: the build turns it into the game's own (cmake/LevelTable.cmake), "
                                  "so the game and the level tools read the same rows.",
                          "levels": stages.level_table()})

if __name__ == "__main__":
    main()
