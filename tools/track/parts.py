"""The track's materials and its shared parts, built from the engine's primitive shapes.

Chunk space: z runs along the track from a part's front (z 0), x across the lanes (-20, 0, 20, each lane
20 wide, the ground from -30 to 30), y up from the ground's top (0). Parts marked "unit length" are one
unit long in z and are stretched by their placement's scale.

What the runner's rules read, and so what every part keeps to:
- walkable tops (ground, ramps' ends, roofs, planks, block tops) are solid on "Default" at 0, 10 or 29;
- barrier and block bodies are solid on "Obstacle" tagged "HitBarrier", train-like bodies "HitTrain";
  jump barriers are 8 high, roll barriers leave 10 free below them;
- pass triggers sit over the lane on "Default", tagged by the obstacle kind;
- side walls are solid on "Obstacle" at x -30 ("HitLeftBoundSide") and 30 ("HitRightBoundSide");
- a bush is a trigger named "bush" on "Obstacle"; water a trigger named "water" tagged "FallIntoWater";
- scenery has no colliders and lies on layer 16.
"""
import math

from yaml_out import material_text, mesh_components, node, transform  # noqa: F401 (node, transform: shared)

OBSTACLE = "Obstacle"
SCENERY_LAYER = 16
LANES = (-20, 0, 20)

# Flat colours, lit by the scene's sun. Warning colours for what the runner must jump, roll or dodge.
PALETTE = {
    "GroundBed": "#5E5A55",
    "Ballast": "#8C8276",
    "Rail": "#C3C7CE",
    "Wall": "#CFC8BA",
    "WallCap": "#A39C90",
    "BarrierRed": "#E0392B",
    "BarrierWhite": "#F5F2EA",
    "BarrierYellow": "#F6C431",
    "BarrierBlack": "#2B2B2E",
    "BarrierPost": "#55575C",
    "BlockConcrete": "#E07B2A",
    "BlockTop": "#B5601E",
    "TrainRed": "#C93C2C",
    "TrainBlue": "#2E6CB8",
    "TrainGreen": "#3C8D57",
    "TrainRoof": "#8A8D94",
    "TrainChassis": "#303236",
    "TrainGlass": "#25384C",
    "TrainStripe": "#F2E9D0",
    "TrainLight": "#FFE27A",
    "Ramp": "#D9A441",
    "RampRail": "#7A5522",
    "Bush": "#3E9A3A",
    "BushDark": "#2C7429",
    "Water": "#3A8ED4",
    "Plank": "#B07A45",
    "Lawn": "#7CBD58",
    "Pavement": "#B9B4AB",
    "HouseCream": "#EAD9B3",
    "HouseSalmon": "#DD8E6C",
    "HouseBlue": "#9DB9CC",
    "HouseMint": "#A9D3B5",
    "RoofRed": "#9A3B2E",
    "RoofSlate": "#4E5B73",
    "Window": "#34495E",
    "TreeTrunk": "#6E4B2E",
    "TreeCrown": "#4D9F45",
    "TreeCrownDark": "#3A8438",
    "Sand": "#E2C48B",
    "RockRed": "#C4814C",
    "RockDark": "#A3633A",
    "RockPale": "#D9A870",
    "Cactus": "#5C8D3A",
    "GatePillar": "#8F8A80",
    "GateBeam": "#E0392B",
}


def material_path(name):
    return f"Materials/Track/{name}"


def material_files():
    """(resource path, file text) of every track material."""
    files = []
    for name, colour in PALETTE.items():
        files.append((material_path(name), material_text(name, f"Track look: {name}.", colour)))
    return files


# --- building blocks -------------------------------------------------------------------------------------


def shape(mesh, material):
    return mesh_components(mesh, material_path(material))


def visual(name, center, size, material, mesh="box", rotation=None, layer=None):
    """A drawn shape without a collider, scaled to `size` around `center`."""
    return node(name, center, rotation, size, layer=layer, components=shape(mesh, material))


def solid(name, center, size, material, layer=None, tag=None, rotation=None):
    """A drawn box with a collider of the same size."""
    return node(name, center, rotation, size, layer=layer, tag=tag,
                components=shape("box", material) + [("BoxCollider", None)])


def volume(name, center, size, layer=None, tag=None, trigger=True, extra=None):
    """A collider only: a trigger volume (or an undrawn solid)."""
    fields = {"center": list(center), "size": list(size)}
    if trigger:
        fields = {"isTrigger": True, **fields}
    return node(name, layer=layer, tag=tag, components=[("BoxCollider", fields)] + (extra or []))


def ramp(name, length, height, material, width=16, thickness=1.0):
    """A solid "Default" slope from the ground at z 0 up to `height` at z `length`."""
    angle = math.atan2(height, length)
    slope = math.hypot(length, height)
    # The top face runs through (z 0, y 0) and (z length, y height); the box hangs below it.
    cy = height / 2 - thickness / 2 * math.cos(angle)
    cz = length / 2 + thickness / 2 * math.sin(angle)
    return solid(name, (0, cy, cz), (width, thickness, slope), material, rotation=(-math.degrees(angle), 0, 0))


def placed(template, name=None, position=None, scale=None, overrides=None, rotation=None):
    o = {"template": template}
    if name:
        o["name"] = name
    t = transform(position, rotation, scale)
    if t:
        o["transform"] = t
    if overrides:
        o["overrides"] = overrides
    return o


def recolour(path, material):
    return {"path": path, "component": "MeshRenderer", "fields": {"materials": [material_path(material)]}}


def on_layer(obj, layer):
    """Puts `obj` and every object below it on `layer`."""
    if "template" not in obj:
        obj["layer"] = layer
    for child in obj.get("children", []):
        on_layer(child, layer)
    return obj


# --- the parts -------------------------------------------------------------------------------------------

PART = "Prefabs/Track/"


def stripes(prefix, y, height, width, count, colours, z, depth):
    step = width / count
    return [visual(f"{prefix}{i}", (-width / 2 + step * (i + 0.5), y, z), (step, height, depth),
                   colours[i % len(colours)]) for i in range(count)]


def ground():
    children = [solid("Bed", (0, -1, 0.5), (60, 2, 1), "GroundBed")]
    for i, x in enumerate(LANES):
        children.append(visual(f"Lane{i}", (x, 0.05, 0.5), (17, 0.1, 1), "Ballast"))
        children.append(visual(f"Lane{i}RailL", (x - 4.5, 0.45, 0.5), (0.8, 0.7, 1), "Rail"))
        children.append(visual(f"Lane{i}RailR", (x + 4.5, 0.45, 0.5), (0.8, 0.7, 1), "Rail"))
    return node("Ground", children=children), "The walkable ground of three lanes, solid on Default with its top at 0 (unit length)."


def side_walls():
    children = [
        solid("LeftWall", (-30, 3, 0.5), (2, 6, 1), "Wall", OBSTACLE, "HitLeftBoundSide"),
        solid("RightWall", (30, 3, 0.5), (2, 6, 1), "Wall", OBSTACLE, "HitRightBoundSide"),
        visual("LeftCap", (-30, 6.25, 0.5), (2.6, 0.5, 1), "WallCap"),
        visual("RightCap", (30, 6.25, 0.5), (2.6, 0.5, 1), "WallCap"),
    ]
    return node("SideWalls", children=children), "The track's side walls at x -30 and 30: they push the runner back a lane (unit length)."


def jump_barrier():
    children = [volume("Body", (0, 4, 1), (18, 8, 2), OBSTACLE, "HitBarrier", trigger=False)]
    children += [visual("PostL", (-8.5, 3.5, 1), (1, 7, 1), "BarrierPost"),
                 visual("PostR", (8.5, 3.5, 1), (1, 7, 1), "BarrierPost")]
    children += stripes("Board", 6.5, 3, 18, 3, ("BarrierRed", "BarrierWhite"), 1, 0.8)
    children.append(visual("Rail", (0, 2.5, 1), (18, 1.5, 0.6), "BarrierWhite"))
    children.append(volume("Pass", (0, 20, 1), (16, 40, 8), tag="JumpBarrier"))
    return node("JumpBarrier", children=children), "A barrier 8 high across one lane: jump over it."


def roll_barrier():
    children = [volume("Body", (0, 16, 1), (18, 12, 2), OBSTACLE, "HitBarrier", trigger=False)]
    children += [visual("PostL", (-9.4, 11, 1), (1.2, 22, 1.2), "BarrierPost"),
                 visual("PostR", (9.4, 11, 1), (1.2, 22, 1.2), "BarrierPost")]
    children += stripes("Board", 16, 12, 18, 4, ("BarrierYellow", "BarrierBlack"), 1, 0.8)
    children.append(volume("Pass", (0, 10, 1), (16, 20, 8), tag="RollBarrier"))
    return node("RollBarrier", children=children), "A board over one lane, 10 free below it: roll under it."


def block():
    children = [
        solid("Body", (0, 4.75, 15), (18, 9.5, 30), "BlockConcrete", OBSTACLE, "HitBarrier"),
        solid("Top", (0, 9.75, 15), (18, 0.5, 30), "BlockTop"),
    ]
    children += stripes("Chevron", 5, 3, 18, 4, ("BarrierYellow", "BarrierBlack"), -0.1, 0.2)
    children.append(volume("Pass", (0, 25, 15), (16, 30, 30), tag="JumpHighBarrier"))
    return node("Block", children=children), "A block 10 high and 30 long in one lane; its top is walkable."


def block_ramp():
    children = [ramp("Ramp", 30, 10, "Ramp"),
                visual("EdgeL", (-8.5, 2.5, 15), (1, 5, 30), "RampRail"),
                visual("EdgeR", (8.5, 2.5, 15), (1, 5, 30), "RampRail")]
    return node("BlockRamp", children=children), "A ramp 30 long from the ground onto a block's top at 10."


def train_car():
    children = [
        volume("Body", (0, 14.25, 30), (18, 28.5, 60), OBSTACLE, "HitTrain", trigger=False),
        solid("Roof", (0, 28.75, 30), (18, 0.5, 60), "TrainRoof"),
        visual("Shell", (0, 15.5, 30), (18, 25, 59), "TrainRed"),
        visual("Chassis", (0, 1.5, 30), (15, 3, 56), "TrainChassis"),
        visual("Stripe", (0, 9, 30), (18.3, 1.6, 59.3), "TrainStripe"),
        visual("WindowsL", (-9.1, 19, 30), (0.3, 6, 50), "TrainGlass"),
        visual("WindowsR", (9.1, 19, 30), (0.3, 6, 50), "TrainGlass"),
        visual("FrontWindow", (0, 20, -0.1), (12, 6, 0.4), "TrainGlass"),
        visual("LightL", (-6, 6, -0.1), (2.4, 2, 0.4), "TrainLight"),
        visual("LightR", (6, 6, -0.1), (2.4, 2, 0.4), "TrainLight"),
        volume("Pass", (0, 45, 30), (16, 32, 60), tag="JumpTrain"),
    ]
    return node("TrainCar", children=children), "A parked train car 60 long in one lane; its roof at 29 is walkable."


def train_ramp():
    children = [ramp("Ramp", 60, 29, "Ramp"),
                visual("SupportL", (-8.5, 7, 45), (1, 14, 30), "RampRail"),
                visual("SupportR", (8.5, 7, 45), (1, 14, 30), "RampRail")]
    return node("TrainRamp", children=children), "A ramp 60 long from the ground onto a train roof at 29."


def bush():
    children = [volume("bush", (0, 4, 3), (16, 8, 6), OBSTACLE),
                visual("LeafL", (-5, 3, 3), (7, 6, 6), "BushDark", mesh="sphere"),
                visual("LeafM", (0, 4.5, 3), (8, 8, 7), "Bush", mesh="sphere"),
                visual("LeafR", (5, 3, 3), (7, 6, 6), "BushDark", mesh="sphere")]
    return node("Bush", children=children), "A bush across one lane: running into it makes the runner stumble."


def water():
    children = [volume("water", (0, -16, 0.5), (60, 30, 1), OBSTACLE, "FallIntoWater"),
                visual("Surface", (0, -4, 0.5), (60, 0.5, 1), "Water")]
    return node("Water", children=children), "Water in a gap of the ground, below the planks (unit length)."


def plank():
    children = [solid("Plank", (0, -0.5, 0.5), (12, 1, 1), "Plank"),
                visual("BeamL", (-5, -1.5, 0.5), (1.2, 1, 1), "RampRail"),
                visual("BeamR", (5, -1.5, 0.5), (1.2, 1, 1), "RampRail")]
    return node("Plank", children=children), "A plank over water in one lane, its top at 0 (unit length)."


# Scenery: no colliders, layer 16.

def lawn(material, name):
    children = [visual("Left", (-95, -0.1, 0.5), (130, 0.2, 1), material),
                visual("Right", (95, -0.1, 0.5), (130, 0.2, 1), material)]
    return on_layer(node(name, children=children), SCENERY_LAYER)


def house(name, width, height, depth, wall, roof):
    side = width / math.sqrt(2)
    children = [visual("Walls", (0, height / 2, 0), (width, height, depth), wall),
                visual("Roof", (0, height, 0), (side, side, depth + 1), roof, rotation=(0, 0, 45))]
    for i, y in enumerate((height * 0.35, height * 0.7)):
        children.append(visual(f"Windows{i}", (0, y, -depth / 2 - 0.2), (width * 0.7, 3, 0.4), "Window"))
    return on_layer(node(name, children=children), SCENERY_LAYER)


def tower(name, width, height, depth, wall):
    children = [visual("Walls", (0, height / 2, 0), (width, height, depth), wall),
                visual("Cap", (0, height + 0.75, 0), (width + 1, 1.5, depth + 1), "RoofSlate")]
    for i in range(int(height // 10)):
        children.append(visual(f"Windows{i}", (0, 6 + i * 10, -depth / 2 - 0.2), (width * 0.8, 3, 0.4), "Window"))
    return on_layer(node(name, children=children), SCENERY_LAYER)


def tree(name, crown):
    children = [visual("Trunk", (0, 4, 0), (1.6, 4, 1.6), "TreeTrunk", mesh="cylinder"),
                visual("Crown", (0, 12, 0), (10, 10, 10), crown, mesh="sphere")]
    return on_layer(node(name, children=children), SCENERY_LAYER)


def rock(name, parts):
    children = [visual(f"Stone{i}", c, s, m, rotation=(0, r, 0)) for i, (c, s, m, r) in enumerate(parts)]
    return on_layer(node(name, children=children), SCENERY_LAYER)


def cactus(name):
    children = [visual("Stem", (0, 8, 0), (3, 8, 3), "Cactus", mesh="capsule"),
                visual("ArmL", (-3, 9, 0), (2, 4, 2), "Cactus", mesh="capsule"),
                visual("ArmR", (3, 12, 0), (2, 3.5, 2), "Cactus", mesh="capsule")]
    return on_layer(node(name, children=children), SCENERY_LAYER)


def gate():
    children = [visual("PillarL", (-36, 25, 0), (6, 50, 6), "GatePillar"),
                visual("PillarR", (36, 25, 0), (6, 50, 6), "GatePillar"),
                visual("Beam", (0, 52, 0), (80, 6, 6), "GateBeam"),
                visual("Sign", (0, 44, -1), (30, 8, 2), "BarrierWhite")]
    return on_layer(node("Gate", children=children), SCENERY_LAYER)


def part_files():
    """(resource path, root object, comment) of every shared part."""
    files = []
    for make in (ground, side_walls, jump_barrier, roll_barrier, block, block_ramp, train_car, train_ramp, bush,
                 water, plank):
        root, comment = make()
        files.append((PART + root["name"], root, comment))
    scenery = [
        (lawn("Lawn", "Lawn"), "Town: lawns on both sides of the track (unit length)."),
        (lawn("Sand", "Sand"), "Canyon: sand on both sides of the track (unit length)."),
        (house("HouseA", 24, 20, 22, "HouseCream", "RoofRed"), "Town: a small house."),
        (house("HouseB", 30, 28, 26, "HouseSalmon", "RoofSlate"), "Town: a wide house."),
        (house("HouseC", 22, 24, 24, "HouseBlue", "RoofRed"), "Town: a narrow house."),
        (house("HouseD", 28, 18, 30, "HouseMint", "RoofSlate"), "Town: a low house."),
        (tower("Tower", 26, 60, 26, "HouseCream"), "Town: a block of flats."),
        (tree("Tree", "TreeCrown"), "Town: a round tree."),
        (tree("TreeDark", "TreeCrownDark"), "Town: a darker round tree."),
        (rock("RockA", [((0, 6, 0), (16, 12, 14), "RockRed", 10), ((3, 15, 2), (10, 8, 9), "RockPale", 35)]),
         "Canyon: a pair of boulders."),
        (rock("RockB", [((0, 4, 0), (22, 8, 18), "RockDark", -15), ((-4, 10, 1), (12, 6, 10), "RockRed", 20),
                        ((3, 15, -1), (7, 5, 6), "RockPale", 5)]), "Canyon: a stack of rocks."),
        (rock("Mesa", [((0, 22, 0), (34, 44, 30), "RockRed", 0), ((0, 45, 0), (38, 3, 34), "RockPale", 0),
                       ((12, 10, -12), (14, 20, 12), "RockDark", 20)]), "Canyon: a tall mesa."),
        (cactus("Cactus"), "Canyon: a cactus."),
        (gate(), "A gate over the track where one environment ends and the next begins."),
    ]
    for root, comment in scenery:
        files.append((PART + "Scenery/" + root["name"], root, comment))
    return files
