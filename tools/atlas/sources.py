"""What the art takes from the game's own files, so names and colours are kept in one place."""
import json
import os
import re

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
GLOBAL_COLORS = os.path.join(ROOT, "game", "startup", "global_colors.h")
UPGRADES = os.path.join(ROOT, "assets", "Resources", "Text", "Upgrades.txt")
CHARACTERS = os.path.join(ROOT, "assets", "Resources", "Characters", "data.txt")


def global_color(name):
    """A `Color32` constant of GlobalColors as (r, g, b, a) bytes."""
    with open(GLOBAL_COLORS, encoding="utf-8") as f:
        text = f.read()
    match = re.search(r"\b%s\{\s*(\d+),\s*(\d+),\s*(\d+),\s*(\d+)\s*\}" % re.escape(name), text)
    if not match:
        raise SystemExit("%s: no colour %s" % (GLOBAL_COLORS, name))
    return tuple(int(v) for v in match.groups())


def _rows(path):
    """The table's rows: member name to the object its JSON-string value holds."""
    with open(path, encoding="utf-8") as f:
        table = json.load(f)
    rows = {}
    for key, value in table.items():
        row = json.loads(value) if isinstance(value, str) and value else None
        if isinstance(row, dict):
            rows[key] = row
    return rows


def upgrade_icon_names():
    return sorted({row["iconName"] for row in _rows(UPGRADES).values() if row.get("iconName")})


def runners():
    """(member name, symbolSprite2dName) of each runner, in display order."""
    rows = _rows(CHARACTERS)
    ordered = sorted(rows.items(), key=lambda item: (item[1].get("order", 0), item[0]))
    return [(key, row.get("symbolSprite2dName", "")) for key, row in ordered]
