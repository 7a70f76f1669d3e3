"""The chunks of the track: their settings, ground, walls, obstacle rows and scenery.

Each chunk is built from a list of rows. A row is a group of obstacles at one distance; groups that may
vary sit under a randomizer. Every obstacle group's root carries a FlagObject (so a revive or a helmet
save can hide it with everything it holds, a block with its ramp), the ground, walls, water and scenery
carry none.

Rules the layouts keep, so every laying leaves a way through (the packaged-catalogue tests walk them):
- a row never closes all three lanes; jump and roll barriers and bushes close nothing;
- rows that close lanes start at least 60 into the chunk, end 20 before its end, and leave 90 between
  them, so a runner can change two lanes before the next one;
- trains with a ramp can be run over; a train without one closes its lane.
"""
import random

from coin_rows import coin_rows, roof_line
from parts import LANES, PART, SCENERY_LAYER, node, on_layer, placed, recolour, transform

JETPACK_MIN = 1000000

# --- obstacle groups: each returns (object, the lanes it closes, its length) -----------------------------


def group(name, x, z, children, offsets=None):
    comps = [("FlagObject", None)]
    if offsets:
        comps.append(("SelectorOffset", {"randomOffsets": offsets}))
    return node(name, (x, 0, z), components=comps, children=children)


def jump(name, lane, z):
    return group(name, LANES[lane], z, [placed(PART + "JumpBarrier")])


def roll(name, lane, z):
    return group(name, LANES[lane], z, [placed(PART + "RollBarrier")])


def bush(name, lane, z):
    return group(name, LANES[lane], z, [placed(PART + "Bush")])


def block(name, lane, z, with_ramp=False):
    children = []
    if with_ramp:
        children.append(placed(PART + "BlockRamp"))
    children.append(placed(PART + "Block", position=(0, 0, 30 if with_ramp else 0)))
    return group(name, LANES[lane], z, children)


TRAIN_COLOURS = ("TrainRed", "TrainBlue", "TrainGreen")


def train(name, lane, z, cars, with_ramp, colour):
    children = []
    start = 0
    if with_ramp:
        children.append(placed(PART + "TrainRamp"))
        start = 60
    for i in range(cars):
        children.append(placed(PART + "TrainCar", name=f"Car{i}", position=(0, 0, start + 60 * i),
                               overrides=[recolour("Shell", colour)]))
    children.append(roof_line(cars, start))
    return group(name, LANES[lane], z, children)


def train_length(cars, with_ramp):
    return 60 * cars + (60 if with_ramp else 0)


def any_lane(obj, lanes=(0, 1, 2)):
    """Lets the group move to one of `lanes` at each laying."""
    obj["transform"]["position"][0] = 0
    for comp in obj["components"]:
        if comp[0] == "SelectorOffset":
            raise ValueError("already offset")
    obj["components"].append(("SelectorOffset", {"randomOffsets": {
        "left": 0 in lanes, "mid": 1 in lanes, "right": 2 in lanes}}))
    return obj


def one_of(name, z, variants):
    """A RandomizerOne at distance `z` showing one of `variants` (lists of groups placed from its z)."""
    children = [node(f"{name}V{i}", (0, 0, 0), children=groups) for i, groups in enumerate(variants)]
    return node(name, (0, 0, z), components=[("RandomizerOne", None)], children=children)


def some_of(name, z, groups):
    """A RandomizerTarget at distance `z` showing one of its groups."""
    targets = [f"Obstacles/{name}/{g['name']}" for g in groups]
    return node(name, (0, 0, z), components=[("RandomizerTarget", {"Targets": targets})], children=groups)


# --- ground, walls, water --------------------------------------------------------------------------------


def ground_and_walls(length, gaps=()):
    """The ground from 0 to `length` with water in each (start, end) gap, and the side walls over all of it."""
    children = []
    z = 0
    for i, (start, end) in enumerate(gaps):
        if start > z:
            children.append(placed(PART + "Ground", name=f"Ground{i}", position=(0, 0, z), scale=(1, 1, start - z)))
        children.append(placed(PART + "Water", name=f"Water{i}", position=(0, 0, start), scale=(1, 1, end - start)))
        z = end
    children.append(placed(PART + "Ground", name=f"Ground{len(gaps)}", position=(0, 0, z), scale=(1, 1, length - z)))
    children.append(placed(PART + "SideWalls", position=(0, 0, 0), scale=(1, 1, length)))
    return node("Ground", children=children)


# --- scenery ---------------------------------------------------------------------------------------------

TOWN_HOUSES = ("HouseA", "HouseB", "HouseC", "HouseD")
CANYON_ROCKS = ("RockA", "RockB")


def scenery_set(env, length, rng, spacing, shown_by_pass=False):
    """The scenery of environment `env` (0 town, 1 canyon) along `length`, one item about every `spacing`.

    In a chunk (`shown_by_pass`) the items are authored off: the laying pass switches them on a few a frame,
    nearest first, where one switch over the whole set would show hundreds of parts in the frame it is laid."""
    strip = "Lawn" if env == 0 else "Sand"
    children = [placed(PART + "Scenery/" + strip, position=(0, 0, 0), scale=(1, 1, length))]
    count = 0
    for side in (-1, 1):
        z = rng.uniform(0, spacing * 0.5)
        while z < length - 10:
            if env == 0:
                roll_ = rng.random()
                if roll_ < 0.55:
                    kind, x = rng.choice(TOWN_HOUSES), rng.uniform(52, 70)
                elif roll_ < 0.65:
                    kind, x = "Tower", rng.uniform(75, 95)
                else:
                    kind, x = rng.choice(("Tree", "TreeDark")), rng.uniform(38, 46)
            else:
                roll_ = rng.random()
                if roll_ < 0.45:
                    kind, x = rng.choice(CANYON_ROCKS), rng.uniform(45, 65)
                elif roll_ < 0.65:
                    kind, x = "Mesa", rng.uniform(80, 110)
                else:
                    kind, x = "Cactus", rng.uniform(38, 48)
            item = placed(PART + "Scenery/" + kind, name=f"{kind}{count}", position=(side * x, 0, z),
                          rotation=(0, rng.choice((0, 90, 180, 270)) if kind.startswith("Rock") else 0, 0))
            if shown_by_pass:
                item["active"] = False
            children.append(item)
            count += 1
            z += spacing * rng.uniform(0.8, 1.3)
    return children


def scenery_hold(length, rng, spacing):
    """The scenery of environments 0 and 1 under a RandomizerHold: the environment decision picks one."""
    env0 = node("Env0", children=scenery_set(0, length, rng, spacing, shown_by_pass=True))
    env1 = node("Env1", children=scenery_set(1, length, rng, spacing, shown_by_pass=True))
    hold = node("Scenery", components=[("RandomizerHold", {"children": ["Scenery/Env0", "Scenery/Env1"],
                                                           "tp": "."})], children=[env0, env1])
    return on_layer(hold, SCENERY_LAYER)


def fixed_scenery(length, rng, spacing, env=0):
    """Scenery that never changes (end and start chunks hold no environment decision)."""
    children = scenery_set(env, length, rng, spacing, shown_by_pass=True)
    children.append(placed(PART + "Scenery/Gate", position=(0, 0, length / 2)))
    return on_layer(node("Scenery", children=children), SCENERY_LAYER)


# --- chunks ----------------------------------------------------------------------------------------------


class Chunk:
    def __init__(self, name, length, comment, **settings):
        self.name = name
        self.length = length
        self.comment = comment
        self.settings = settings
        self.rows = []
        self.gaps = []
        self.extra = []  # other children (planks, tutorial volumes)
        self.components = []
        self.scenery = "hold"
        self.scenery_spacing = 45
        self.pickup_index = None  # where in the catalogue, for the coins and pickups; None: no pickups

    def add(self, row):
        self.rows.append(row)
        return row

    def root(self):
        rng = random.Random(self.name)
        piece = {"zSize": self.length}
        piece.update(self.settings)
        children = [ground_and_walls(self.length, self.gaps)]
        if self.rows:
            children.append(node("Obstacles", children=self.rows))
        children += self.extra
        if self.pickup_index is not None:
            pickups = coin_rows(self, self.pickup_index, random.Random(self.name + "Pickups"))
            if pickups:
                children.append(pickups)
        if self.scenery == "hold":
            children.append(scenery_hold(self.length, rng, self.scenery_spacing))
        elif self.scenery == "fixed":
            children.append(fixed_scenery(self.length, rng, self.scenery_spacing))
        comps = [("TrackPiece", piece)] + self.components
        root = node(self.name, components=comps, children=children)
        root["transform"] = transform(position=(0, -1000, 0))
        return root


def normal(name, length, z_min, probability, comment):
    return Chunk(name, length, comment, probability=probability, zMinimum=z_min)


def train_chunk(name, length, z_min, probability, comment):
    return Chunk(name, length, comment, probability=probability, zMinimum=z_min, isTrain=True)


# Lane patterns for a row of barriers: every subset of lanes with one or two lanes.
PAIRS = ((0, 1), (1, 2), (0, 2))


def barrier_row(name, z, make, patterns):
    """A RandomizerOne over lane patterns, each a row of barriers made by `make`."""
    return one_of(name, z, [[make(f"{name}L{lane}", lane, 0) for lane in lanes] for lanes in patterns])


def mixed_row(name, z):
    """Jump and roll barriers in random lanes: one of each, in two different lanes."""
    variants = []
    for a, b in ((0, 1), (1, 2), (2, 0)):
        variants.append([jump(f"{name}J", a, 0), roll(f"{name}R", b, 0)])
    return one_of(name, z, variants)


def build_normal_chunks():
    chunks = []

    # Easy: from the start of a run.
    c = normal("Barriers1", 160, 0, 3, "Jump barriers in one or two lanes.")
    c.add(barrier_row("RowA", 50, jump, PAIRS))
    c.add(any_lane(jump("RowB", 1, 110)))
    chunks.append(c)

    c = normal("Barriers2", 200, 0, 3, "Roll barriers, then jump barriers.")
    c.add(any_lane(roll("RowA", 1, 60)))
    c.add(barrier_row("RowB", 140, jump, PAIRS))
    chunks.append(c)

    c = normal("Barriers3", 240, 0, 2, "A full row to jump, then one to roll under.")
    c.add(barrier_row("RowA", 70, jump, ((0, 1, 2),)))
    c.add(barrier_row("RowB", 170, roll, ((0, 1, 2), (0, 2))))
    chunks.append(c)

    c = normal("Mixed1", 180, 0, 3, "Jump and roll barriers side by side.")
    c.add(mixed_row("RowA", 60))
    c.add(mixed_row("RowB", 130))
    chunks.append(c)

    c = normal("Block1", 200, 0, 3, "One block in a random lane, a roll barrier after it.")
    c.add(any_lane(block("Block", 1, 70)))
    c.add(any_lane(roll("Roll", 1, 150)))
    chunks.append(c)

    c = normal("Block2", 220, 0, 2, "A block with a ramp beside a plain one.")
    c.add(one_of("RowA", 70, [[block("Ramped", 0, 0, True), block("Plain", 1, 30)],
                              [block("Ramped", 2, 0, True), block("Plain", 1, 30)],
                              [block("Plain", 0, 30), block("Ramped", 1, 0, True)]]))
    c.add(any_lane(jump("Jump", 1, 180)))
    chunks.append(c)

    c = normal("Bushes1", 150, 0, 2, "Bushes to run round.")
    c.add(any_lane(bush("RowA", 1, 50)))
    c.add(any_lane(jump("Jump", 1, 110)))
    chunks.append(c)

    c = normal("Train1", 240, 0, 2, "A parked train in one lane, barriers beside it.")
    c.add(any_lane(train("Train", 1, 70, 2, False, "TrainBlue")))
    c.add(any_lane(jump("Jump", 1, 200)))
    chunks.append(c)

    c = normal("Train2", 260, 0, 2, "A ramp onto a train roof.")
    c.add(one_of("RowA", 60, [[train("Train", lane, 0, 1, True, "TrainRed")] for lane in range(3)]))
    c.add(some_of("RowB", 200, [jump("Jump", 0, 0), roll("Roll", 1, 0), jump("Jump2", 2, 0)]))
    chunks.append(c)

    c = normal("Open1", 120, 0, 1, "A breather: one barrier.")
    c.add(any_lane(jump("Jump", 1, 60)))
    chunks.append(c)

    # Harder: from 2000.
    c = normal("Blocks3", 280, 2000, 3, "Two blocks closing two lanes, then the third lane.")
    c.add(one_of("RowA", 60, [[block("B0", 0, 0), block("B1", 1, 0)], [block("B1", 1, 0), block("B2", 2, 0)],
                              [block("B0", 0, 0), block("B2", 2, 0)]]))
    c.add(barrier_row("RowB", 130, roll, PAIRS))
    c.add(one_of("RowC", 190, [[block("B", lane, 0, True)] for lane in range(3)]))
    chunks.append(c)

    c = normal("Trains3", 300, 2000, 3, "Two trains side by side, one with a ramp.")
    c.add(one_of("RowA", 60, [[train("Ramped", a, 0, 2, True, "TrainGreen"), train("Plain", b, 60, 2, False, "TrainRed")]
                              for a, b in ((0, 1), (1, 2), (2, 0), (1, 0))]))
    c.add(any_lane(roll("Roll", 1, 270)))
    chunks.append(c)

    c = normal("Mixed2", 260, 2000, 3, "Barrier rows in quick succession.")
    c.add(mixed_row("RowA", 50))
    c.add(barrier_row("RowB", 110, jump, ((0, 1, 2), PAIRS[2])))
    c.add(mixed_row("RowC", 170))
    c.add(barrier_row("RowD", 225, roll, PAIRS))
    chunks.append(c)

    c = normal("Bushes2", 220, 2000, 2, "Bushes and a train.")
    c.add(one_of("RowA", 60, [[bush("BushA", 0, 0), bush("BushB", 1, 0)], [bush("BushA", 1, 0), bush("BushB", 2, 0)]]))
    c.add(any_lane(train("Train", 1, 100, 1, False, "TrainBlue")))
    chunks.append(c)

    c = normal("Water1", 260, 2000, 2, "Two stretches of water, a plank over each in a random lane.")
    c.gaps = [(60, 100), (190, 230)]
    planks = []
    for i, (start, end) in enumerate(c.gaps):
        planks.append(node(f"Plank{i}", (0, 0, start), components=[("SelectorOffset", None)],
                           children=[placed(PART + "Plank", scale=(1, 1, end - start))]))
    c.extra.append(node("Planks", children=planks))
    c.components.append(("Bridge", {"bridges": [f"Planks/Plank{i}" for i in range(len(c.gaps))], "isSingle": False}))
    c.settings["CheckPoints"] = [{"TrackNumber": 1, "Z": start - 10} for start, _ in c.gaps]
    chunks.append(c)

    c = normal("Ramps1", 300, 2000, 2, "Block ramps and a train ramp.")
    c.add(one_of("RowA", 60, [[block("B", lane, 0, True)] for lane in range(3)]))
    c.add(one_of("RowB", 160, [[train("T", lane, 0, 1, True, "TrainGreen")] for lane in range(3)]))
    chunks.append(c)

    c = normal("Barriers4", 200, 2000, 2, "Full rows of barriers.")
    c.add(barrier_row("RowA", 50, jump, ((0, 1, 2),)))
    c.add(barrier_row("RowB", 110, roll, ((0, 1, 2),)))
    c.add(barrier_row("RowC", 160, jump, ((0, 1, 2), (0, 2))))
    chunks.append(c)

    c = normal("Train4", 300, 2000, 2, "A long train to run beside or over.")
    c.add(any_lane(train("Train", 1, 60, 2, True, "TrainBlue")))
    c.add(barrier_row("RowB", 150, jump, PAIRS))
    chunks.append(c)

    # Hardest: from 6000.
    c = normal("Water2", 240, 6000, 2, "Water with planks in two of the three lanes.")
    c.gaps = [(120, 170)]
    variants = []
    for i, lanes in enumerate(((0, 1), (1, 2), (0, 2))):
        variants.append(node(f"Planks{i}", children=[
            node(f"Lane{lane}", (LANES[lane], 0, 120), children=[placed(PART + "Plank", scale=(1, 1, 50))])
            for lane in lanes]))
    c.extra.append(node("Crossing", components=[("RandomizerOne", None)], children=variants))
    c.components.append(("Bridge", {
        "bridges": [f"Crossing/Planks{i}" for i in range(3)], "isSingle": True,
        "checkPoints": [{"muiqaos": [f"Crossing/Planks{i}/Lane{lanes[0]}"],
                         "checkPoints": [{"TrackNumber": lanes[0], "Z": 110}]}
                        for i, lanes in enumerate(((0, 1), (1, 2), (0, 2)))]}))
    c.settings["CheckPoints"] = [{"TrackNumber": 1, "Z": 110}]
    c.add(barrier_row("RowA", 50, jump, PAIRS))
    chunks.append(c)

    c = normal("Trains5", 300, 6000, 3, "Trains in two lanes, a ramp in one.")
    c.add(one_of("RowA", 60, [[train("A", a, 0, 2, True, "TrainRed"), train("B", b, 30, 2, False, "TrainGreen")]
                              for a, b in ((0, 1), (1, 2), (2, 1), (1, 0), (0, 2), (2, 0))]))
    chunks.append(c)

    c = normal("Blocks4", 300, 6000, 3, "Blocks and barriers packed close.")
    c.add(one_of("RowA", 60, [[block("B0", a, 0), block("B1", b, 0, True)] for a, b in ((0, 1), (1, 2), (2, 0))]))
    c.add(mixed_row("RowB", 140))
    c.add(one_of("RowC", 190, [[block("B0", a, 0), block("B1", b, 0)] for a, b in PAIRS]))
    chunks.append(c)

    c = normal("Mixed3", 280, 6000, 2, "Everything at once.")
    c.add(any_lane(train("Train", 1, 60, 1, False, "TrainBlue"), (0, 2)))
    c.add(barrier_row("RowB", 80, roll, ((1,),)))
    c.add(mixed_row("RowC", 160))
    c.add(any_lane(bush("RowD", 1, 210)))
    chunks.append(c)

    c = normal("Train6", 300, 6000, 2, "A ramp onto a long train, barriers on the roof lane's neighbours.")
    c.add(one_of("RowA", 60, [[train("Train", lane, 0, 2, True, "TrainGreen")] for lane in range(3)]))
    c.add(barrier_row("RowB", 260, jump, ((0, 1, 2),)))
    chunks.append(c)

    c = normal("Blocks5", 240, 6000, 2, "Ramped blocks in every lane but one.")
    c.add(one_of("RowA", 60, [[block("B0", a, 0, True), block("B1", b, 0, True)] for a, b in PAIRS]))
    c.add(barrier_row("RowB", 160, roll, PAIRS))
    chunks.append(c)

    c = normal("Bushes3", 200, 6000, 2, "Bushes across two lanes, then a block.")
    c.add(one_of("RowA", 50, [[bush("A", a, 0), bush("B", b, 0)] for a, b in PAIRS]))
    c.add(any_lane(block("Block", 1, 100)))
    chunks.append(c)
    return chunks


def build_train_chunks():
    chunks = []
    specs = [
        ("Yard1", 240, 0, 3, "A parked train in one lane.", [("any", 70, 2, False)]),
        ("Yard2", 260, 0, 3, "A ramp onto a train.", [("one_ramp", 60, 2)]),
        ("Yard3", 280, 0, 3, "Two trains, one with a ramp.", [("pair", 60, 2)]),
        ("Yard4", 200, 0, 2, "A short train and barriers.", [("any", 60, 1, False), ("jumps", 160)]),
        ("Yard5", 300, 0, 2, "A long train with a ramp.", [("one_ramp", 40, 3)]),
        ("Yard6", 220, 0, 2, "Barriers between the rails.", [("jumps", 60), ("rolls", 120), ("jumps", 180)]),
        ("Yard7", 280, 0, 2, "A train beside a ramped block.", [("any", 60, 2, False), ("block", 200)]),
        ("Yard8", 260, 0, 2, "Two short trains in a row.", [("any", 60, 1, False), ("any", 170, 1, False)]),
        ("Yard9", 280, 0, 2, "Ramps in two lanes.", [("two_ramps", 60, 2)]),
        ("Yard10", 300, 2000, 3, "Two trains side by side, then a third.", [("pair", 40, 1), ("any", 200, 1, False)]),
        ("Yard11", 300, 2000, 2, "Trains in two lanes, the third to run.", [("closed_pair", 60, 3)]),
        ("Yard12", 280, 2000, 2, "A ramped train and bushes.", [("one_ramp", 60, 2), ("bushes", 250)]),
    ]
    for name, length, z_min, probability, comment, rows in specs:
        c = train_chunk(name, length, z_min, probability, comment)
        for i, row in enumerate(rows):
            kind, z = row[0], row[1]
            tag = f"Row{chr(65 + i)}"
            colour = TRAIN_COLOURS[(len(chunks) + i) % 3]
            if kind == "any":
                c.add(any_lane(train(tag, 1, z, row[2], row[3], colour)))
            elif kind == "one_ramp":
                c.add(one_of(tag, z, [[train("T", lane, 0, row[2], True, colour)] for lane in range(3)]))
            elif kind == "pair":
                c.add(one_of(tag, z, [[train("Ramped", a, 0, row[2], True, colour),
                                       train("Plain", b, 60, row[2], False, TRAIN_COLOURS[(i + 1) % 3])]
                                      for a, b in ((0, 1), (1, 2), (2, 0), (2, 1))]))
            elif kind == "two_ramps":
                c.add(one_of(tag, z, [[train("A", a, 0, row[2], True, colour), train("B", b, 0, row[2], True, colour)]
                                      for a, b in PAIRS]))
            elif kind == "closed_pair":
                c.add(one_of(tag, z, [[train("A", a, 0, row[2], False, colour),
                                       train("B", b, 0, row[2], False, TRAIN_COLOURS[(i + 1) % 3])]
                                      for a, b in PAIRS]))
            elif kind == "jumps":
                c.add(barrier_row(tag, z, jump, PAIRS))
            elif kind == "rolls":
                c.add(any_lane(roll(tag, 1, z)))
            elif kind == "block":
                c.add(any_lane(block(tag, 1, z, True)))
            elif kind == "bushes":
                c.add(any_lane(bush(tag, 1, z)))
        chunks.append(c)
    return chunks


def build_jetpack_chunks(prefix, count, length, is_train):
    chunks = []
    for i in range(count):
        settings = {"probability": 1, "zMinimum": JETPACK_MIN, "zMaximumActive": True, "zMaximum": -1}
        if is_train:
            settings["isTrain"] = True
        c = Chunk(f"{prefix}{i + 1:02d}", length, "Open track under a flight: no obstacles.", **settings)
        c.scenery_spacing = 260
        chunks.append(c)
    return chunks


# The tutorial's lessons: (name, z, text, arrow angle about the view axis or None, ends the tutorial). The
# runner leaves each volume 10 past its z; a checkpoint lies just before each, and the obstacles that put
# the lesson to use follow about 120 after it.
TUTORIAL_LESSONS = (
    ("LeftLesson", 40, "Swipe left to change lanes!", 90, False),
    ("RightLesson", 240, "Swipe right to change lanes!", -90, False),
    ("JumpLesson", 440, "Swipe up to jump!", 0, False),
    ("RollLesson", 640, "Swipe down to roll!", 180, False),
    ("MixedLesson", 840, "Now dodge, jump and roll!", None, False),
    ("End", 1200, "Well done! Keep running!", None, True),
)
TUTORIAL_CHECKPOINTS = (20, 220, 420, 620, 820, 1030)
TUTORIAL_ARROW_SECONDS = 1.5


def tutorial_chunk():
    """The first run: a lesson for each move, then one that mixes them, then the end of the tutorial. The
    runner starts in the middle lane; a fatal hit takes it back to the last checkpoint in that lane."""
    c = Chunk("Tutorial", 1260, "The first run: a lesson for each move, a checkpoint before each, then the end.",
              noRandom=True, isTutorial=True,
              CheckPoints=[{"TrackNumber": 1, "Z": z} for z in TUTORIAL_CHECKPOINTS])
    # Left: trains close the middle and the right lane. Right: trains close the left and the middle lane.
    c.add(train("LeftTrainM", 1, 160, 1, False, "TrainRed"))
    c.add(train("LeftTrainR", 2, 160, 1, False, "TrainBlue"))
    c.add(train("RightTrainL", 0, 360, 1, False, "TrainGreen"))
    c.add(train("RightTrainM", 1, 360, 1, False, "TrainRed"))
    c.add(barrier_row("Jumps", 540, jump, ((0, 1, 2),)))
    c.add(barrier_row("Rolls", 740, roll, ((0, 1, 2),)))
    # Mixed: each row asks for a different move in each lane, and a train closes one lane.
    c.add(jump("MixedAJump", 0, 950))
    c.add(train("MixedATrain", 1, 950, 1, False, "TrainBlue"))
    c.add(roll("MixedARoll", 2, 950))
    c.add(roll("MixedBRoll", 0, 1100))
    c.add(jump("MixedBJump", 1, 1100))
    c.add(train("MixedBTrain", 2, 1100, 1, False, "TrainGreen"))
    volumes = []
    for name, z, text, arrow, end in TUTORIAL_LESSONS:
        fields = {"displayText": True, "text": text}
        if arrow is not None:
            fields.update({"displayMesh": True, "meshDir": arrow, "time": TUTORIAL_ARROW_SECONDS})
        if end:
            fields["endTutorial"] = True
        # Across all three lanes and the walls, and as high as a jump goes.
        volumes.append(node(name, (0, 0, z), components=[("BoxCollider", {"isTrigger": True, "center": [0, 20, 5],
                                                                          "size": [60, 40, 10]}),
                                                         ("Tutorial", fields)]))
    c.extra.append(node("Lessons", children=volumes))
    return c


def build_special_chunks():
    """The chunks laid by reference: landings, the tutorial, the end and start of environment 0."""
    landing = Chunk("JetpackLanding", 200, "Where a flight comes down: open at first.", noRandom=True)
    landing.add(any_lane(jump("Jump", 1, 150)))

    train_landing = Chunk("TrainJetpackLanding", 240, "Where a flight comes down among trains.", noRandom=True)
    train_landing.add(one_of("RowA", 90, [[train("T", lane, 0, 1, True, "TrainBlue")] for lane in (0, 2)]))

    tutorial = tutorial_chunk()

    end = Chunk("Env0End", 120, "The end of the town: a gate, no environment decision.", noRandom=True)
    end.scenery = "fixed"
    start = Chunk("Env0Start", 120, "The start of the town: a gate, no environment decision.", noRandom=True)
    start.scenery = "fixed"
    return landing, train_landing, tutorial, end, start
