#!/usr/bin/env python3
"""Every #include "..." under src/ runs to its own floor or a lower one, and no
file of the rules library includes a file of the screens library.

A file's floor is the rank of the longest FLOORS prefix of its path under src/.
Sub-folders of one floor share its rank and may include each other.
Usage: include_floors.py SRC_DIR    Exit status 1 when anything runs upwards.
"""
import os
import re
import sys

# Lowest first.
FLOORS = [
    ("platform/sys", 0),
    ("platform/ui", 1),
    ("platform/sound", 1),  # the sound module, loaded by the desktop layer at the first sound
    ("core/state", 10),  # the records, tables, short strings, colours, the generator
    ("core/ports", 11),  # the one way a rule reaches a screen; the forms' Tags, the game menu
    ("core/content", 12),  # the world's tables and what fills the state from them
    ("core/rules", 13),  # the shared rules: clock, money, economy, competition, mission check
    ("core/save", 14),
    ("core/game", 15),  # the start-up sequence, the reset of a game
    ("core/draw", 16),  # the drawing library and the screen kit
    ("combat", 20),
    ("operations", 30),  # the day, the map, travel, the market: they start contests
    ("frontend", 40),  # the menu, the missions and their start, results, scores, tutorial
    ("frontend/start", 50),  # the program's start and the form set
    ("main.cpp", 60),
]

# The screens library, by folder; every other file under core/, combat/,
# operations/ and frontend/ is the rules library. Keep in step with src/CMakeLists.txt.
SCREEN_FOLDERS = [
    "core/draw",
    "combat/draw",
    "combat/forms",
    "operations/draw",
    "operations/forms",
    "frontend/draw",
    "frontend/forms",
    "frontend/start",
]
RULE_ROOTS = ("core/", "combat/", "operations/", "frontend/")

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')


def floor_of(path):
    best = None
    for prefix, rank in FLOORS:
        if (path == prefix or path.startswith(prefix + "/")) and (best is None or len(prefix) > len(best[0])):
            best = (prefix, rank)
    return best


def is_screen(path):
    return any(path.startswith(folder + "/") for folder in SCREEN_FOLDERS)


def problems(src):
    """Yields a message for every include that runs upwards."""
    for folder, dirs, files in os.walk(src):
        dirs.sort()
        for name in sorted(files):
            if not name.endswith((".h", ".cpp")):
                continue
            rel = os.path.relpath(os.path.join(folder, name), src).replace(os.sep, "/")
            own = floor_of(rel)
            if own is None:
                yield f"{rel}: on no floor: add its folder to FLOORS"
                continue
            rule_file = rel.startswith(RULE_ROOTS) and not is_screen(rel)
            with open(os.path.join(folder, name), encoding="latin-1") as text:
                for number, line in enumerate(text, 1):
                    match = INCLUDE.match(line)
                    if not match:
                        continue
                    target = match.group(1)
                    floor = floor_of(target)
                    if floor is not None and floor[1] > own[1]:
                        yield (
                            f"{rel}:{number}: {own[0]} ({own[1]}) includes {target} on {floor[0]} ({floor[1]})"
                        )
                    elif rule_file and is_screen(target):
                        yield f"{rel}:{number}: a rules file includes {target} of the screens library"


def main():
    src = sys.argv[1] if len(sys.argv) > 1 else "src"
    if not os.path.isdir(os.path.join(src, "core")):
        print(f"{src}: not the game's sources", file=sys.stderr)
        return 1
    bad = 0
    for message in problems(src):
        print(message)
        bad += 1
    print(f"{bad} include(s) run upwards", file=sys.stderr)
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main())
