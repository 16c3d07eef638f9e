#!/usr/bin/env python3
"""Prints what each stage offers in trophies (a master trophy is worth ten) and the running
total, from the generated scenes:  python3 tools/levels/economy.py"""
import json
import os

import stages
from pieces import count

SCENES = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "content", "scenes")


def offer(name):
    with open(os.path.join(SCENES, name + ".json"), encoding="utf-8") as f:
        objects = json.load(f)["objects"]
    plain = count(objects, "Trofeu")
    masters = count(objects, "TrofeuMaster")
    return plain, masters, count(objects, "Vida")


def main():
    total = 0
    print("| Stage | Trophies | Master trophies | Lives | Worth | Running total |")
    print("|---|---|---|---|---|---|")
    built = stages.built_levels()
    for number, stadium, stage in stages.LEVELS:
        if stage == 0:
            continue
        name = stages.level_name(stadium, stage)
        plain, masters, lives = offer(name)
        worth = plain + 10 * masters
        total += worth
        note = "" if number in built else " (placeholder)"
        print("| %s%s | %d | %d | %d | %d | %d |" % (name, note, plain, masters, lives, worth, total))


if __name__ == "__main__":
    main()
