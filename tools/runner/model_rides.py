"""The five rides of the model, their clips, and the ride effect objects behind the deck.

A ride is a deck (`body`) on two wheels, a handlebar (`front`) and a fin (`back`), plus a helmet on the
runner's head. The wheels hang under the deck, so hiding the deck hides them; each wheel node spins
through its own clip player, and the tyre below it is turned so its axle runs along x.
"""
from model_parts import material_path, node, shape
from yaml_out import mesh_components

# Per ride: colours (deck, trim, wheel, helmet), deck length, wheel radius, bar height and fin shape.
RIDES = {
    "Scooter": {"deck": "#00B8D4", "trim": "#FF4081", "wheel": "#1C1C24", "helmet": "#00B8D4",
                "length": 9.0, "wheel_r": 1.1, "bar": 12.0, "fin": "tail", "hop": 2.0, "tilt": -12},
    "Roadster": {"deck": "#FF1744", "trim": "#FFD600", "wheel": "#222222", "helmet": "#FF1744",
                 "length": 10.0, "wheel_r": 1.25, "bar": 10.5, "fin": "spoiler", "hop": 1.5, "tilt": -18},
    "Thunder": {"deck": "#FFD600", "trim": "#2962FF", "wheel": "#1A1A40", "helmet": "#2962FF",
                "length": 10.5, "wheel_r": 1.3, "bar": 11.0, "fin": "bolt", "hop": 3.0, "tilt": -10},
    "Comet": {"deck": "#D500F9", "trim": "#00E5FF", "wheel": "#2A0A33", "helmet": "#D500F9",
              "length": 9.5, "wheel_r": 1.15, "bar": 11.5, "fin": "tail", "hop": 3.5, "tilt": -20},
    "Phantom": {"deck": "#3A0D5C", "trim": "#76FF03", "wheel": "#101010", "helmet": "#111111",
                "length": 11.0, "wheel_r": 1.35, "bar": 10.0, "fin": "spoiler", "hop": 2.5, "tilt": -15},
}

# Effect colours by ride index: the race sprint's big flames and the speed-up's small ones.
FLAME_CORE = "#FFF176"

WHEEL_SPIN = "Animations/Rides/wheelSpin"
DECK_BOTTOM, DECK_TOP = 0.3, 1.5


def menu_clip(ride):
    return f"Animations/Rides/{ride}_menu"


def ride_material(ride, role):
    return f"Rides/{ride}_{role.capitalize()}"


def materials():
    out = [("RideEffects/FlameCore", FLAME_CORE, "Ride effects: the hot core of every flame.", "Unlit")]
    for ride, spec in RIDES.items():
        for role in ("deck", "trim", "wheel", "helmet"):
            out.append((ride_material(ride, role), spec[role], f"Ride look: {ride}, {role}.", "Lit"))
        out.append((f"RideEffects/{ride}_Flame", spec["trim"], f"Ride effects: {ride}'s flames.", "Unlit"))
    return out


def deck_mesh(ride):
    return f"Meshes/Runner/Rides/{ride}_Deck"


def _number(value):
    text = f"{value:.6f}".rstrip("0").rstrip(".")
    return "0" if text in ("-0", "") else text


def deck_mesh_text(ride):
    """The deck as a box mesh from the deck's bottom to its top, 4.4 wide and the ride's length long; each
    face wound clockwise as seen from outside, as the engine draws front faces."""
    half = (2.2, (DECK_TOP - DECK_BOTTOM) / 2, RIDES[ride]["length"] / 2)
    centre_y = (DECK_TOP + DECK_BOTTOM) / 2
    vertices, normals, uv, triangles = [], [], [], []
    for axis in range(3):
        for sign in (-1, 1):
            u, v = [i for i in range(3) if i != axis]
            first = len(vertices)
            for du, dv in ((-1, -1), (1, -1), (1, 1), (-1, 1)):
                p = [0.0, 0.0, 0.0]
                p[axis], p[u], p[v] = sign * half[axis], du * half[u], dv * half[v]
                vertices.append((p[0], p[1] + centre_y, p[2]))
                n = [0, 0, 0]
                n[axis] = sign
                normals.append(tuple(n))
                uv.append(((du + 1) / 2, (dv + 1) / 2))
            for a, b, c in ((0, 1, 2), (0, 2, 3)):
                a, b, c = first + a, first + b, first + c
                j, k = (axis + 1) % 3, (axis + 2) % 3
                e1 = [vertices[b][i] - vertices[a][i] for i in range(3)]
                e2 = [vertices[c][i] - vertices[a][i] for i in range(3)]
                # Clockwise seen from outside: the winding's own normal points inwards.
                if (e1[j] * e2[k] - e1[k] * e2[j]) * sign > 0:
                    b, c = c, b
                triangles.append((a, b, c))
    lines = ["vertices:"] + ["  - [" + ", ".join(_number(x) for x in p) + "]" for p in vertices]
    lines += ["normals:"] + ["  - [" + ", ".join(_number(x) for x in n) + "]" for n in normals]
    lines += ["uv:"] + ["  - [" + ", ".join(_number(x) for x in t) + "]" for t in uv]
    lines += ["triangles: ["] + ["  " + ", ".join(str(i) for i in t) + "," for t in triangles]
    lines[-1] = lines[-1].rstrip(",")
    lines.append("]")
    return "\n".join(lines) + "\n"


def wheel(ride, spec, name, z):
    r = spec["wheel_r"]
    tyre = shape(f"{name}Tyre", "cylinder", ride_material(ride, "wheel"), None, (0, 0, 90), (2 * r, 0.6, 2 * r),
                 children=[shape(f"{name}Hub", "cylinder", ride_material(ride, "trim"), (0, 0, 0), None,
                                 (0.45, 1.15, 0.45))])
    # Deck space: the deck's node sits at the origin, the wheel's centre at the wheel's radius above ground.
    return node(name, (0, r, z), components=[("Animation", {"clip": WHEEL_SPIN, "playAutomatically": False})],
                children=[tyre])


def fin(ride, spec, half):
    kind = spec["fin"]
    trim = ride_material(ride, "trim")
    if kind == "tail":
        return shape("back", "box", trim, (0, 2.6, -half + 0.4), (-35, 0, 0), (0.5, 3.2, 1.6))
    if kind == "spoiler":
        return shape("back", "box", trim, (0, 3.2, -half + 0.3), None, (4.2, 0.35, 1.4),
                     children=[shape("backPost", "box", trim, (0, -4.0, 0), None, (0.1, 8.0, 0.3))])
    # A zig-zag fin: one slanted blade.
    return shape("back", "box", trim, (0, 2.8, -half + 0.5), (0, 0, 30), (0.5, 3.4, 1.2))


def ride_object(ride, spec):
    """The ride's parts below Rides/<ride>, and its helmet for the head node."""
    half = spec["length"] / 2
    r = spec["wheel_r"]
    front_wheel = wheel(ride, spec, "cheLunF", half - r * 0.6)
    rear_wheel = wheel(ride, spec, "cheLunR", -half + r * 0.6)
    # The deck is the body node's own renderer, its size baked into its mesh: the node stays unscaled for
    # the wheels hanging from it, and showing or hiding the ride's body takes trim and wheels along.
    body = node("body", components=mesh_components(deck_mesh(ride), material_path(ride_material(ride, "deck"))),
                children=[
        shape("deckTrim", "box", ride_material(ride, "trim"), (0, DECK_BOTTOM + 0.2, 0), None,
              (4.6, 0.4, spec["length"] - 1.0)),
        front_wheel, rear_wheel,
                ])
    bar = spec["bar"]
    front = shape("front", "cylinder", ride_material(ride, "trim"), (0, DECK_TOP + bar / 2, half - 0.6), (-8, 0, 0),
                  (0.7, bar / 2, 0.7),
                  # The grip turned a quarter about z stays box-aligned under the pole's scale.
                  children=[shape("grip", "cylinder", ride_material(ride, "deck"), (0, 1.0, 0), (0, 0, 90),
                                  (0.9 / (bar / 2), 1.6 / 0.7, 0.9 / 0.7))])
    obj = node(ride, children=[body, front, fin(ride, spec, half)])
    # It stands in for the head while the helmet power-up runs.
    helmet = shape(f"{ride}_helmet", "sphere", ride_material(ride, "helmet"), (0, 1.5, -0.05), None,
                   (3.5, 3.3, 3.6), shown=False)
    return obj, helmet


def build_rides(ride_names, head_path):
    """The Rides object (MotoCustomize and every ride), the helmets for the head node and the ride records.

    Only the first ride's parts start shown; the model shows the selected one when it wakes.
    """
    children, helmets, motos = [], [], []
    for i, ride in enumerate(ride_names):
        spec = RIDES[ride]
        obj, helmet = ride_object(ride, spec)
        shown = i == 0
        if not shown:
            for part in obj["children"]:
                part["active"] = False
            helmet["active"] = False
        children.append(obj)
        helmets.append(helmet)
        base = f"Rides/{ride}"
        motos.append({
            "name": ride,
            "helmet": f"{head_path}/{ride}_helmet:MeshRenderer",
            "back": f"{base}/back:MeshRenderer",
            "body": f"{base}/body:MeshRenderer",
            "front": f"{base}/front:MeshRenderer",
            "cheLun": f"{base}/body/cheLunR/cheLunRTyre:MeshRenderer",
            "menuClip": menu_clip(ride),
            "rotateAnims": [f"{base}/body/cheLunF:Animation", f"{base}/body/cheLunR:Animation"],
        })
    return children, helmets, motos


def flame(name, material, position, scale):
    return shape(name, "capsule", material, position, (-90, 0, 0), scale)


def effects(ride_names, big):
    """One inactive effect object per ride index, behind the deck."""
    objects = []
    for i, ride in enumerate(ride_names):
        half = RIDES[ride]["length"] / 2
        colour = f"RideEffects/{ride}_Flame"
        size = 1.6 if big else 1.0
        parts = []
        for x in (-1.3, 1.3):
            parts.append(flame(f"flame{'L' if x < 0 else 'R'}", colour, (x, 1.0 + size * 0.3, -half - 1.6 * size),
                               (1.1 * size, 1.8 * size, 1.1 * size)))
            parts.append(flame(f"core{'L' if x < 0 else 'R'}", "RideEffects/FlameCore",
                               (x, 1.0 + size * 0.3, -half - 1.2 * size), (0.55 * size, 1.1 * size, 0.55 * size)))
        objects.append(node(str(i), active=False, children=parts))
    return objects


def wheel_spin_clip():
    return ("# A ride's wheel turning once every half second, about its axle (x).\n"
            "wrapMode: Loop\n"
            "length: 0.5\n"
            "curves:\n"
            "  - path: \"\"\n"
            "    property: localEulerAngles.x\n"
            "    keys: [[0, 0, 720, 720], [0.5, 360, 720, 720]]\n")


def menu_clip_text(ride):
    spec = RIDES[ride]
    hop, tilt = spec["hop"], spec["tilt"]
    lines = [f"# The ride screen's show-off of the {ride}: runner and ride hop and rear up together, then land.",
             "wrapMode: Once", "length: 1.6", "curves:"]
    for target in ("Skeleton", f"Rides/{ride}"):
        lines += [f"  - path: \"{target}\"", "    property: localPosition.y",
                  f"    keys: [[0, 0], [0.3, {hop}], [0.7, {hop * 0.5}], [1.0, 0], [1.6, 0]]",
                  f"  - path: \"{target}\"", "    property: localEulerAngles.x",
                  f"    keys: [[0, 0], [0.35, {tilt}], [0.9, {tilt * 0.6}], [1.2, 0], [1.6, 0]]"]
    return "\n".join(lines) + "\n"
