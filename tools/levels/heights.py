#!/usr/bin/env python3
"""Prints, for every stage, the share of its columns whose ground stands at the stage's most
common height, from the generated scenes:  python3 tools/levels/heights.py

A column's ground is the top of the solid earth that rises from the grid's bottom (a pit counts
at its floor, a pool at its bed); floating ledges and blocks over it are left out, so the figure
says how much of the way itself runs flat. Columns from the player's start to the goal count."""
import collections
import json
import os

import stages

SCENES = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "content", "scenes")


def ground_heights(scene):
    """The ground's height in each column of the stage's way, from the start to the goal."""
    tiles = scene["tiles"][0] if isinstance(scene["tiles"], list) else scene["tiles"]
    rows, (x0, y0), legend = tiles["rows"], tiles["origin"], tiles["legend"]

    def solid(ch):
        kind = legend.get(ch)
        return ch not in ". " and not (isinstance(kind, dict) and kind.get("solid", True) is False)

    objects = scene["objects"]
    start = next(o for o in objects if o.get("template") == "Jogador")["position"][0]
    goal = next(o for o in objects if o.get("template") == "Trave")["position"][0]
    heights = []
    for col in range(len(rows[0])):
        if not start <= x0 + col + 0.5 <= goal:
            continue
        r = len(rows) - 1
        while r >= 0 and not solid(rows[r][col]):  # picture-only earth under the grid
            r -= 1
        while r >= 0 and solid(rows[r][col]):
            r -= 1
        heights.append(y0 + len(rows) - 1 - r)
    return heights


def flatness(name):
    """(the most common ground height, the share of the way's columns at it, how many columns)."""
    with open(os.path.join(SCENES, name + ".json"), encoding="utf-8") as f:
        heights = ground_heights(json.load(f))
    height, columns = collections.Counter(heights).most_common(1)[0]
    return height, columns / len(heights), len(heights)


def main():
    print("| Stage | Columns of the way | Most common ground height | Share of the columns at it |")
    print("|---|---|---|---|")
    for number, stadium, stage in stages.LEVELS:
        if stage == 0:
            continue
        name = stages.level_name(stadium, stage)
        height, share, columns = flatness(name)
        print("| %s | %d | %d | %.0f%% |" % (name, columns, height, 100 * share))


if __name__ == "__main__":
    main()
