"""The skeleton and the six runners of the model: one body set, head and closed-eyelid quad per outfit.

Every runner hangs its renderers on the same skeleton nodes, so the clips move whichever is shown. Runners
differ by build (the thickness of torso and limbs, the size of the head), by hair or hat and by palette;
outfit 0 is the default look, 1 and 2 the two outfits of the theme table, in its order.
"""
from model_parts import node, shape

# name, local position, children. Rotations are identity at rest.
SKELETON = (
    "Skeleton", (0, 0, 0), [
        ("hips", (0, 9.8, 0), [
            ("spine", (0, 1.5, 0), [
                ("chest", (0, 3, 0), [
                    ("neck", (0, 2.4, 0), [("head", (0, 0.8, 0), [])]),
                    ("shoulderL", (-2.2, 2.0, 0), [
                        ("armL", (-0.6, 0, 0), [("forearmL", (0, -3, 0), [("handL", (0, -2.8, 0), [])])])]),
                    ("shoulderR", (2.2, 2.0, 0), [
                        ("armR", (0.6, 0, 0), [("forearmR", (0, -3, 0), [("rightHand", (0, -2.8, 0), [])])])]),
                ]),
            ]),
            ("legL", (-1.1, -0.3, 0), [("shinL", (0, -4, 0), [("footL", (0, -4, 0), [])])]),
            ("legR", (1.1, -0.3, 0), [("shinR", (0, -4, 0), [("footR", (0, -4, 0), [])])]),
        ]),
    ])


def skeleton_paths():
    """Path below the model root of every skeleton node, by node name, and its rest position."""
    paths = {}

    def walk(entry, prefix):
        name, position, children = entry
        path = f"{prefix}/{name}" if prefix else name
        paths[name] = (path, position)
        for child in children:
            walk(child, path)

    walk(SKELETON, "")
    return paths


PATHS = skeleton_paths()


def path(bone):
    return PATHS[bone][0]


# A build scales the thickness of torso (w: width, d: depth), of the limbs (t) and the head (h).
BUILDS = {
    "athletic": {"w": 1.0, "d": 1.0, "t": 1.0, "h": 1.0},
    "slim": {"w": 0.85, "d": 0.85, "t": 0.82, "h": 0.95},
    "broad": {"w": 1.22, "d": 1.15, "t": 1.2, "h": 1.02},
    "small": {"w": 0.9, "d": 0.9, "t": 0.88, "h": 1.12},
    "stocky": {"w": 1.35, "d": 1.3, "t": 1.28, "h": 1.0},
}

OUTFIT_FIELDS = ("look", "top", "bottom", "shoes", "accent", "extra", "sleeves")


def outfits(*rows):
    """Outfit dicts from rows of OUTFIT_FIELDS."""
    return [dict(zip(OUTFIT_FIELDS, row)) for row in rows]


# Per runner: build, skin and hair colours, hair style and the three outfits' colours (top, bottom, shoes,
# accent) and their extra (what sets the outfit apart at a glance). The outfit order follows the theme table.
RUNNERS = {
    "ovela": {
        "build": "athletic", "skin": "#E9B48A", "hair": "#5A2D0C", "style": "ponytail",
        "outfits": outfits(
            ("default", "#00A3A3", "#1B2A7A", "#FF6A00", "#FFFFFF", "stripe", "short"),
            ("Street star", "#FFB000", "#141414", "#FFFFFF", "#C2007A", "star", "long"),
            ("Storm runner", "#1F5CFF", "#0B1A4D", "#00E5FF", "#00E5FF", "bolt", "long"),
        ),
    },
    "tirsa": {
        "build": "slim", "skin": "#C68642", "hair": "#111111", "style": "bun",
        "outfits": outfits(
            ("default", "#FF3D7F", "#00897B", "#FFFFFF", "#FFD500", "belt", "short"),
            ("Rooftop", "#F2541B", "#3B1F0E", "#F2541B", "#FFE0B0", "scarf", "long"),
            ("Moonlight", "#2A2A8C", "#15153F", "#D0D8FF", "#D0D8FF", "moon", "long"),
        ),
    },
    "kemmet": {
        "build": "broad", "skin": "#8D5524", "hair": "#1A1A1A", "style": "beanie",
        "outfits": outfits(
            ("default", "#6A1B9A", "#424242", "#00C853", "#00C853", "backpack", "long"),
            ("Ace", "#D01616", "#FFFFFF", "#D01616", "#FFFFFF", "number", "short"),
            ("Circuit", "#14C8A0", "#0E3028", "#14C8A0", "#B6FF00", "circuit", "long"),
        ),
    },
    "yuv": {
        "build": "small", "skin": "#F1C27D", "hair": "#FF2E2E", "style": "spikes",
        "outfits": outfits(
            ("default", "#0091EA", "#FFAB00", "#D50000", "#FFFFFF", "belt", "short"),
            ("Firefly", "#FFD400", "#262626", "#FFD400", "#A6FF00", "wings", "short"),
            ("Thunder", "#6040C8", "#20104A", "#FFEA00", "#FFEA00", "bolt", "long"),
        ),
    },
    "mirel": {
        "build": "athletic", "skin": "#FFDBAC", "hair": "#E8A317", "style": "long",
        "outfits": outfits(
            ("default", "#E91E63", "#311B92", "#FFFFFF", "#00BFA5", "scarf", "short"),
            ("Sunflower", "#FFEE58", "#00A86B", "#5D4037", "#8B4513", "flower", "short"),
            ("Frost", "#A0DCFF", "#FFFFFF", "#4FC3F7", "#FFFFFF", "hood", "long"),
        ),
    },
    "pashko": {
        "build": "stocky", "skin": "#D29B6C", "hair": "#7A4A1E", "style": "cap",
        "outfits": outfits(
            ("default", "#FF5722", "#0D47A1", "#4E2A10", "#FFEB3B", "backpack", "short"),
            ("Captain", "#2060A0", "#FFFFFF", "#B71C1C", "#FFD700", "star", "long"),
            ("Ironclad", "#707080", "#3A3A46", "#202028", "#FF1744", "plates", "long"),
        ),
    },
}

ROLES = ("top", "bottom", "shoes", "accent")
EYE = "Eye"
EYE_COLOUR = "#14101A"


def outfit_material(runner, index, role):
    return f"Outfits/{runner}_{index}_{role.capitalize()}"


def skin_material(runner):
    return f"Outfits/{runner}_Skin"


def hair_material(runner):
    return f"Outfits/{runner}_Hair"


def materials():
    """(name below Materials/Runner, colour, comment) of every runner material."""
    out = [(EYE, EYE_COLOUR, "Runner look: the eyes of every runner.")]
    for runner, spec in RUNNERS.items():
        out.append((skin_material(runner), spec["skin"], f"Runner look: {runner}'s skin, head and eyelids."))
        out.append((hair_material(runner), spec["hair"], f"Runner look: {runner}'s hair."))
        for i, outfit in enumerate(spec["outfits"]):
            for role in ROLES:
                out.append((outfit_material(runner, i, role), outfit[role],
                            f"Runner look: {runner}, outfit {i} ({outfit['look']}), {role}."))
    return out


class Attach:
    """Collects the renderers of every runner by the skeleton node they hang on."""

    def __init__(self):
        self.by_bone = {name: [] for name in PATHS}

    def add(self, bone, obj):
        self.by_bone[bone].append(obj)
        return f"{path(bone)}/{obj['name']}"


def hair_parts(style, hair, accent, h):
    """(name, mesh, material, position, rotation, scale) of the hair or hat on the head node."""
    c = 1.2 * h  # head centre above the head node
    r = 1.3 * h
    if style == "ponytail":
        return [("hair", "sphere", hair, (0, c + 0.25 * h, -0.12), None, (2.75 * h, 2.5 * h, 2.75 * h)),
                ("tail", "capsule", hair, (0, c - 0.3, -r - 0.5), (-25, 0, 0), (0.9, 1.3, 0.9))]
    if style == "bun":
        return [("hair", "sphere", hair, (0, c + 0.2 * h, -0.15), None, (2.72 * h, 2.45 * h, 2.72 * h)),
                ("bun", "sphere", hair, (0, c + r + 0.2, -0.5), None, (1.3, 1.3, 1.3))]
    if style == "beanie":
        return [("beanie", "sphere", accent, (0, c + 0.45 * h, 0), None, (2.85 * h, 2.2 * h, 2.85 * h)),
                ("pompom", "sphere", accent, (0, c + r + 0.5, 0), None, (0.8, 0.8, 0.8))]
    if style == "spikes":
        parts = [("hair", "sphere", hair, (0, c + 0.3 * h, -0.1), None, (2.7 * h, 2.4 * h, 2.7 * h))]
        for i, (x, z, tilt) in enumerate(((0, 0.3, 0), (-0.7, -0.2, 25), (0.7, -0.2, -25), (0, -0.8, 0))):
            parts.append((f"spike{i}", "capsule", hair, (x, c + r + 0.1, z), (-20 if z < 0 else 10, 0, tilt),
                          (0.5, 0.8, 0.5)))
        return parts
    if style == "long":
        return [("hair", "sphere", hair, (0, c + 0.22 * h, -0.15), None, (2.78 * h, 2.5 * h, 2.78 * h)),
                ("mane", "box", hair, (0, c - 1.0, -r + 0.35), None, (2.4 * h, 3.0, 0.8))]
    if style == "cap":
        return [("cap", "cylinder", accent, (0, c + 0.6 * h, 0), None, (2.7 * h, 0.45, 2.7 * h)),
                ("brim", "box", accent, (0, c + 0.45 * h, r + 0.1), None, (2.0, 0.18, 1.3))]
    raise KeyError(style)


def extra_parts(extra, outfit, b):
    """(bone, name, mesh, role, position, rotation, scale) of what sets an outfit apart."""
    w, d = b["w"], b["d"]
    front = 1.3 * d + 0.05
    back = -1.3 * d - 0.05
    if extra == "stripe":
        return [("chest", "stripe", "box", "accent", (0, 1.0, front), None, (4.3 * w, 0.6, 0.12))]
    if extra == "star":
        return [("chest", "star", "box", "accent", (0, 1.1, front), (0, 0, 45), (1.2, 1.2, 0.12)),
                ("chest", "starB", "box", "accent", (0, 1.1, front), None, (1.2, 1.2, 0.1))]
    if extra == "bolt":
        return [("chest", "bolt", "box", "accent", (0, 1.0, front), (0, 0, 30), (0.5, 2.4, 0.12)),
                ("spine", "boltB", "box", "accent", (0, 2.7, back), (0, 0, -30), (0.5, 2.4, 0.12))]
    if extra == "belt":
        return [("hips", "belt", "box", "accent", (0, 1.1, 0), None, (3.6 * w, 0.6, 2.5 * d))]
    if extra == "scarf":
        return [("neck", "scarf", "cylinder", "accent", (0, 0.1, 0), None, (2.3, 0.35, 2.0)),
                ("chest", "scarfEnd", "box", "accent", (0.9, 1.0, back - 0.1), (10, 0, 0), (0.8, 2.2, 0.15))]
    if extra == "moon":
        return [("chest", "moon", "sphere", "accent", (0.8, 1.4, front), None, (1.0, 1.0, 0.15)),
                ("spine", "sash", "box", "accent", (0, 1.6, 0), (0, 0, 35), (4.0 * w, 0.5, 2.45 * d))]
    if extra == "backpack":
        return [("chest", "backpack", "box", "accent", (0, 0.2, back - 0.6), None, (3.0 * w, 3.6, 1.3)),
                ("chest", "backpackFlap", "box", "bottom", (0, 1.4, back - 1.3), None, (2.6 * w, 1.0, 0.2))]
    if extra == "number":
        return [("spine", "number", "box", "accent", (0, 2.6, back), None, (1.8, 2.0, 0.12)),
                ("chest", "collar", "cylinder", "accent", (0, 2.2, 0), None, (2.2, 0.2, 2.0))]
    if extra == "circuit":
        return [("chest", "trace", "box", "accent", (-0.8, 1.0, front), None, (0.25, 2.2, 0.12)),
                ("chest", "traceB", "box", "accent", (0.6, 1.3, front), None, (1.6, 0.25, 0.12)),
                ("spine", "traceC", "box", "accent", (0, 1.6, 1.2 * d + 0.05), None, (3.2 * w, 0.25, 0.12))]
    if extra == "wings":
        return [("chest", "wingL", "box", "accent", (-1.2, 0.6, back - 0.2), (0, 20, 25), (2.4, 3.2, 0.15)),
                ("chest", "wingR", "box", "accent", (1.2, 0.6, back - 0.2), (0, -20, -25), (2.4, 3.2, 0.15))]
    if extra == "flower":
        return [("head", "flower", "sphere", "top", (1.0, 2.2, 0.6), None, (0.9, 0.9, 0.9)),
                ("head", "flowerHeart", "sphere", "accent", (1.1, 2.25, 1.0), None, (0.4, 0.4, 0.4))]
    if extra == "hood":
        return [("neck", "hood", "sphere", "top", (0, 0.9, -0.9), None, (3.0, 2.6, 2.0))]
    if extra == "plates":
        return [("shoulderL", "plateL", "sphere", "accent", (-0.7, 0.3, 0), None, (1.9, 1.2, 1.9)),
                ("shoulderR", "plateR", "sphere", "accent", (0.7, 0.3, 0), None, (1.9, 1.2, 1.9)),
                ("chest", "plate", "box", "top", (0, 1.1, front), None, (3.0 * w, 2.0, 0.2))]
    raise KeyError(extra)


def body_parts(spec, outfit):
    """(bone, part, mesh, material, position, rotation, scale) of one outfit's body set."""
    b = BUILDS[spec["build"]]
    w, d, t = b["w"], b["d"], b["t"]
    name = spec["name"]
    i = spec["index"]

    def mat(role):
        return outfit_material(name, i, role)

    skin = skin_material(name)
    sleeve = mat("top") if outfit["sleeves"] == "long" else skin
    parts = [
        ("hips", "pelvis", "box", mat("bottom"), (0, 0.1, 0), None, (3.4 * w, 2.6, 2.2 * d)),
        ("spine", "belly", "box", mat("top"), (0, 1.5, 0), None, (3.6 * w, 3.2, 2.3 * d)),
        ("chest", "chest", "box", mat("top"), (0, 1.2, 0), None, (4.2 * w, 2.6, 2.6 * d)),
        ("neck", "neck", "cylinder", skin, (0, 0.4, 0), None, (1.1 * t, 0.5, 1.1 * t)),
    ]
    for side in "LR":
        hand = "rightHand" if side == "R" else "handL"
        parts += [
            (f"arm{side}", f"upperArm{side}", "capsule", mat("top"), (0, -1.5, 0), None,
             (1.25 * t, 1.7, 1.25 * t)),
            (f"forearm{side}", f"forearm{side}", "capsule", sleeve, (0, -1.4, 0), None, (1.05 * t, 1.5, 1.05 * t)),
            (hand, f"hand{side}", "sphere", skin, (0, -0.4, 0), None, (1.2 * t, 1.3 * t, 1.2 * t)),
            (f"leg{side}", f"thigh{side}", "capsule", mat("bottom"), (0, -2.0, 0), None, (1.6 * t, 2.1, 1.6 * t)),
            (f"shin{side}", f"shin{side}", "capsule", mat("bottom"), (0, -2.0, 0), None,
             (1.35 * t, 2.0, 1.35 * t)),
            # The sole's underside at the foot node: on the deck.
            (f"foot{side}", f"foot{side}", "box", mat("shoes"), (0, 0.45, 0.5), None, (1.5 * t, 0.9, 2.8)),
        ]
    h = b["h"]
    for side, x in (("L", -0.5), ("R", 0.5)):
        parts.append(("head", f"eye{side}", "sphere", EYE, (x * h, 1.35 * h, 1.12 * h), None, (0.35, 0.4, 0.35)))
    for part, mesh, material, position, rotation, scale in hair_parts(spec["style"], hair_material(name),
                                                                      mat("accent"), h):
        parts.append(("head", part, mesh, material, position, rotation, scale))
    for bone, part, mesh, role, position, rotation, scale in extra_parts(outfit["extra"], outfit, b):
        parts.append((bone, part, mesh, mat(role), position, rotation, scale))
    return parts


def build_runners(attach, runner_names, themes):
    """The Runners object (one child per runner with its CustomizeControl) and the Customs entries.

    Every renderer starts off: the model shows the selected runner's outfit when it wakes.
    """
    children = []
    customs = []
    for name in runner_names:
        spec = dict(RUNNERS[name], name=name)
        looks = [o["look"] for o in spec["outfits"][1:]]
        if looks != themes[name]:
            raise ValueError(f"{name}: outfits {looks} do not follow the theme table {themes[name]}")
        h = BUILDS[spec["build"]]["h"]
        skins, heads, lids = [], [], []
        set_objects = []
        for i, outfit in enumerate(spec["outfits"]):
            spec["index"] = i
            renderers = []
            for bone, part, mesh, material, position, rotation, scale in body_parts(spec, outfit):
                obj = shape(f"{name}_{part}_{i}", mesh, material, position, rotation, scale, shown=False)
                renderers.append(attach.add(bone, obj) + ":MeshRenderer")
            set_name = f"Outfit{i}"
            set_objects.append(node(set_name, components=[("RendererSet", {"renderers": renderers})]))
            skins.append(f"Runners/{name}/{set_name}")
            head = shape(f"{name}_head_{i}", "sphere", skin_material(name), (0, 1.2 * h, 0), None,
                         (2.6 * h, 2.6 * h, 2.6 * h), shown=False)
            heads.append(attach.add("head", head) + ":MeshRenderer")
            # Closed eyelids: a skin-coloured quad over the eyes, facing forward.
            lid = shape(f"{name}_eyelids_{i}", "quad", skin_material(name), (0, 1.35 * h, 1.36 * h), (0, 180, 0),
                        (1.7 * h, 0.55, 1), shown=False)
            lids.append(attach.add("head", lid) + ":MeshRenderer")
        control = {
            "Heads": heads,
            "Skins": skins,
            "Yanpis": lids,
            "clipdata": {"datas": rest_pose_data()},
        }
        children.append(node(name, components=[("CustomizeControl", control)], children=set_objects))
        customs.append({"name": name, "customSets": f"Runners/{name}"})
    return node("Runners", children=children), customs


def rest_pose_data():
    """The rest pose of every skeleton node below the root, as bone rest entries."""
    datas = []
    for bone, (bone_path, position) in PATHS.items():
        if bone == "Skeleton":
            continue
        for axis, value in zip("xyz", position):
            datas.append({"startValue": value, "path": bone_path, "propertyName": f"m_LocalPosition.{axis}"})
        for axis, value in zip("xyzw", (0, 0, 0, 1)):
            datas.append({"startValue": value, "path": bone_path, "propertyName": f"m_LocalRotation.{axis}"})
    return datas


def skeleton_tree(attach, extra_children):
    """The skeleton nodes with every renderer and extra object attached to them; `extra_children` maps a
    bone to more objects (ride helmets, jetpack, magnet)."""

    def build(entry):
        name, position, children = entry
        kids = [build(c) for c in children] + attach.by_bone[name] + extra_children.get(name, [])
        return node(name, position, children=kids)

    return build(SKELETON)
