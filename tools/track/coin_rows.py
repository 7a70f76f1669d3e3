"""The coins and pickups of a chunk, placed where no laying of its obstacles can stand.

Each lane's stretches that some laying may close (any variant of a row, any lane a group may move to, water
gaps) are read from the chunk's obstacle rows; coin lines, single coins, spawn points and the rarer pickups go
on what stays free in every laying, on the ground at 0. Train roofs carry their own line at 29, inside the
train's group, so it moves with the train. A jump arc goes on a jump barrier whose lane stays clear of
anything taller than a block over the arc's high part.
"""
from parts import LANES, node, placed
from pickups import COIN_SPACING, PICKUP

# Length in z of each shared part as placed (unit-length parts are scaled).
PART_LENGTHS = {"JumpBarrier": 2, "RollBarrier": 2, "Bush": 6, "Block": 30, "BlockRamp": 30, "TrainCar": 60,
                "TrainRamp": 60}
ROOF = 29
MARGIN = 5       # kept free before and after an obstacle
TOP_LEVEL = 80    # lines for the spring shoes' bounce, above the placers' top level of 70
ARC_REACH = 70    # the arc's coins from beginRatio 0.15 to 0.85 reach this far either side at top speed
ARC_LOW = ("RollBarrier", "TrainCar", "TrainRamp")  # what reaches into the arc's high part


def _lanes_of(obj, lane_x):
    for type_name, fields in obj.get("components", []):
        if type_name == "SelectorOffset":
            if fields is None:
                return (0, 1, 2)
            offsets = fields["randomOffsets"]
            return tuple(i for i, key in enumerate(("left", "mid", "right")) if offsets.get(key))
    return (LANES.index(lane_x),) if lane_x in LANES else (0, 1, 2)


def _position(obj):
    return obj.get("transform", {}).get("position", [0, 0, 0])


def occupancy(chunk):
    """Per lane, the (start, end, part, choices) stretches some laying may put an obstacle on; `choices` are
    the (randomizer, variant) picks that laying needs."""
    taken = [[], [], []]
    for start, end in chunk.gaps:
        for lane in taken:
            lane.append((start - MARGIN, end + MARGIN, "Water", ()))

    def walk(obj, x, z, lanes, choices):
        px, _, pz = _position(obj)
        x, z = x + px, z + pz
        comps = [t for t, _ in obj.get("components", [])]
        if "FlagObject" in comps:
            lanes = _lanes_of(obj, x)
        part = obj.get("template", "").rsplit("/", 1)[-1]
        if part in PART_LENGTHS:
            for lane in lanes or (0, 1, 2):
                taken[lane].append((z - MARGIN, z + PART_LENGTHS[part] + MARGIN, part, choices))
        for i, child in enumerate(obj.get("children", [])):
            picked = choices + ((id(obj), i),) if "RandomizerOne" in comps else choices
            walk(child, x, z, lanes, picked)

    for row in chunk.rows:
        walk(row, 0, 0, None, ())
    return taken


def _together(a, b):
    """True when some laying makes both picks."""
    picks = dict(a)
    return all(picks.get(r, v) == v for r, v in b)


def free_stretches(taken, length, least):
    """Per lane, the (start, end) stretches at least `least` long that no laying closes."""
    free = []
    for stretches in taken:
        spans, at = [], 10
        for start, end, _, _ in sorted(stretches):
            if start - at >= least:
                spans.append((at, start))
            at = max(at, end)
        if length - 10 - at >= least:
            spans.append((at, length - 10))
        free.append(spans)
    return free


def coin_line(name, lane, z, length, y=0):
    return node(name, (LANES[lane], y, z), components=[("TrackObject", None), ("CoinLine", {
        "length": length, "coinSpacing": COIN_SPACING})])


def single(name, lane, z, y=0):
    return node(name, (LANES[lane], y, z), components=[("TrackObject", None), ("CoinPlaceholder", None)])


def moving(name, lane, z):
    coin = node("coin", components=[("TrackObject", None), ("CoinPlaceholder", None)])
    return node(name, (LANES[lane], 0, z), components=[("TrackObject", None), ("MovingCoin", {"speed": 1})],
                children=[coin])


def roof_line(cars, start):
    """A line along a train's roof, inside its group."""
    return node("RoofCoins", (0, ROOF, start + 5), components=[("TrackObject", None), ("CoinLine", {
        "length": 60 * cars - 10, "coinSpacing": COIN_SPACING})])


def jump_arc():
    """Coins over a jump barrier, centred on it, only the high part of the runner's jump."""
    return node("ArcCoins", (0, 0, 1), components=[("TrackObject", None), ("CoinJumpCurve", {
        "curveOffset": 0.5, "coinSpacing": COIN_SPACING, "beginRatio": 0.15, "endRatio": 0.85})])


def add_jump_arcs(chunk, taken):
    """An arc on each jump barrier whose arc stays clear in every laying that shows the barrier."""
    def clear(lanes, z, choices):
        return all(end <= z - ARC_REACH or start >= z + ARC_REACH or not _together(choices, theirs)
                   for lane in lanes for start, end, part, theirs in taken[lane]
                   if part in ARC_LOW or part == "Water")

    def walk(obj, x, z, choices):
        px, _, pz = _position(obj)
        x, z = x + px, z + pz
        comps = [t for t, _ in obj.get("components", [])]
        children = obj.get("children", [])
        if ("FlagObject" in comps and any(c.get("template", "").endswith("/JumpBarrier") for c in children)
                and not any(c.get("name") == "ArcCoins" for c in children)
                and z - ARC_REACH >= -40 and z + ARC_REACH <= chunk.length + 40
                and clear(_lanes_of(obj, x), z, choices)):
            children.append(jump_arc())
            return 1
        return sum(walk(c, x, z, choices + (((id(obj), i),) if "RandomizerOne" in comps else ()))
                   for i, c in enumerate(children))

    return sum(walk(row, 0, 0, ()) for row in chunk.rows)


def _variants(name, z, variants):
    children = [node(f"{name}V{i}", children=groups) for i, groups in enumerate(variants)]
    return node(name, (0, 0, z), components=[("RandomizerOne", None)], children=children)


def coin_rows(chunk, index, rng):
    """The chunk's coins and pickups. `index` spreads the rarer content over the catalogue."""
    taken = occupancy(chunk)
    add_jump_arcs(chunk, taken)
    free = free_stretches(taken, chunk.length, 30)
    spots = sorted(((end - start, lane, start, end) for lane, spans in enumerate(free) for start, end in spans),
                   reverse=True)
    rows = []
    used = []  # (lane, start, end) already given to something

    def claim(need):
        for size, lane, start, end in spots:
            if size < need:
                continue
            for u_lane, u_start, u_end in used:
                if u_lane == lane and u_start < end and start < u_end:
                    break
            else:
                used.append((lane, start, end))
                return lane, start, end
        return None

    # Coin lines on the longest free stretches, each varied: the whole line, half a line and a few singles,
    # or singles alone.
    for i in range(2):
        spot = claim(30)
        if not spot:
            break
        lane, start, end = spot
        length = min(end - start, 120)
        count = int(length // COIN_SPACING)
        half = (count // 2) * COIN_SPACING
        name = f"CoinsL{i}"
        rows.append(_variants(name, start, [
            [coin_line("Line", lane, 0, length)],
            [coin_line("Line", lane, 0, half)] + [single(f"Single{k}", lane, d) for k, d in
                                                  enumerate(range(half + COIN_SPACING, int(length), 2 * COIN_SPACING))],
            [single(f"Single{k}", lane, d) for k, d in enumerate(range(0, int(length), 2 * COIN_SPACING))],
        ]))
    # A power-up spawn point in about half the chunks.
    if index % 2 == 0:
        spot = claim(30)
        if spot:
            lane, start, end = spot
            rows.append(placed(PICKUP + "SpawnPoint", name="SpawnPoint", position=(LANES[lane], 0, (start + end) / 2)))
    # Moving coins, the spring shoes' high lines and the rare pickups in a few chunks each.
    if index in (3, 11, 20):
        spot = claim(40)
        if spot:
            lane, start, end = spot
            rows.append(moving("MovingCoin", lane, (start + end) / 2))
    if index in (2, 9, 16, 24):
        lane = rng.randrange(3)
        rows.append(coin_line("HighCoins", lane, 20, min(chunk.length - 40, 150), y=TOP_LEVEL))
    if index in (5, 14, 22, 30):
        spot = claim(30)
        if spot:
            lane, start, end = spot
            shoes = {"template": PICKUP + "SpringShoes", "name": "Shoes",
                     "transform": {"position": [LANES[lane], 0, 0]}}
            if index % 2 == 0:
                shoes["overrides"] = [{"component": "SpringJumpPickup",
                                       "fields": {"willShowPickup": True}}]
            rows.append(_variants("SpringShoes", (start + end) / 2, [[shoes], []]))
    if index in (1, 8, 18, 27):
        spot = claim(30)
        if spot:
            lane, start, end = spot
            letter = {"template": PICKUP + "Letter", "name": "Letter", "transform": {"position": [LANES[lane], 0, 0]}}
            rows.append(_variants("Letter", (start + end) / 2, [[letter], []]))
    return node("Pickups", children=rows) if rows else None
