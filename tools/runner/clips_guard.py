"""The chaser: the guard and his dog as primitive figures in uniform colours, their clips, and the Guard
template (with the chaser component, its clip lists and catch sets, and the proximity loop).

The guard is about 10.7 high and the dog about 5, so from the running camera the guard hides no more than
the runner's feet. Clip paths are relative to each figure's root, which carries its Animation.
"""
import clips_common
from clips_common import pose as p, py, rx, rz

GUARD_NODES = {  # path below the guard's root -> rest local position
    "hips": (0, 4.6, 0), "hips/torso": (0, 0.2, 0), "hips/torso/head": (0, 3.8, 0),
    "hips/torso/armL": (-2.0, 3.3, 0), "hips/torso/armL/forearmL": (0, -1.7, 0),
    "hips/torso/armR": (2.0, 3.3, 0), "hips/torso/armR/forearmR": (0, -1.7, 0),
    "hips/legL": (-0.8, -0.2, 0), "hips/legL/shinL": (0, -2.2, 0),
    "hips/legR": (0.8, -0.2, 0), "hips/legR/shinR": (0, -2.2, 0),
}
DOG_NODES = {
    "body": (0, 2.8, 0), "body/head": (0, 1.1, 2.6), "body/tail": (0, 0.6, -2.4),
    "body/legFL": (-0.7, -0.6, 1.8), "body/legFR": (0.7, -0.6, 1.8),
    "body/legBL": (-0.7, -0.6, -1.8), "body/legBR": (0.7, -0.6, -1.8),
}
GUARD_HEIGHT = 10.7
DOG_HEIGHT = 5.1

HIPS, TORSO, HEAD = "hips", "hips/torso", "hips/torso/head"
ARM_L, ARM_R = "hips/torso/armL", "hips/torso/armR"
FORE_L, FORE_R = ARM_L + "/forearmL", ARM_R + "/forearmR"
LEG_L, LEG_R = "hips/legL", "hips/legR"
SHIN_L, SHIN_R = LEG_L + "/shinL", LEG_R + "/shinR"


def _rest(nodes):
    rest = {}
    for path, pos in nodes.items():
        for axis, value in zip("xyz", pos):
            rest[(path, "localPosition." + axis)] = float(value)
    return rest


GUARD_REST = _rest(GUARD_NODES)
DOG_REST = _rest(DOG_NODES)


def posed(name, wrap, length, comment, poses, rest=GUARD_REST):
    return clips_common.posed(name, wrap, length, comment, poses, rest)


def guard_stride(lead, lift=40, lean=12):
    front, back = (LEG_L, LEG_R) if lead == "L" else (LEG_R, LEG_L)
    back_shin = SHIN_R if lead == "L" else SHIN_L
    front_arm, back_arm = (ARM_R, ARM_L) if lead == "L" else (ARM_L, ARM_R)
    return p(rx(front, -lift), rx(back, lift * 0.8), rx(back_shin, 60), rx(front_arm, -lift), rx(back_arm, lift),
             rx(FORE_L, -70), rx(FORE_R, -70), rx(TORSO, lean), py(HIPS, 4.4))


def guard_passing(lead, lean=12):
    swing_leg, swing_shin = (LEG_R, SHIN_R) if lead == "L" else (LEG_L, SHIN_L)
    return p(rx(swing_leg, -20), rx(swing_shin, 80), rx(FORE_L, -70), rx(FORE_R, -70), rx(TORSO, lean),
             py(HIPS, 4.9))


def guard_cycle(period, lift=40, lean=12):
    q = period / 4
    return [(0, guard_stride("L", lift, lean)), (q, guard_passing("L", lean)), (2 * q, guard_stride("R", lift, lean)),
            (3 * q, guard_passing("R", lean)), (period, guard_stride("L", lift, lean))]


RUN_POSE = guard_stride("L")
GRAB = p(rx(ARM_L, -90), rx(ARM_R, -90), rx(FORE_L, -10), rx(FORE_R, -10), rx(TORSO, 25))


def guard_clips():
    clips = []
    clips.append(posed("Guard_Run", "Loop", 0.5, "The guard's run: long strides, arms pumping.", guard_cycle(0.5)))
    clips.append(posed("Guard_intro", "Once", 1.0, "The guard's intro: a whistle blown, then off after the runner.",
                       [(0, p()), (0.15, p(rx(ARM_R, -120), rx(FORE_R, -100), rx(HEAD, -10))),
                        (0.6, p(rx(ARM_R, -120), rx(FORE_R, -100), rx(ARM_L, -60))), (1.0, RUN_POSE)]))
    clips.append(posed("Guard_jump", "Once", 0.6, "The guard's jump: knees up, arms up.",
                       [(0, RUN_POSE), (0.1, p(rx(LEG_L, -60), rx(SHIN_L, 90), rx(LEG_R, -30), rx(SHIN_R, 70),
                                               rx(ARM_L, -130), rx(ARM_R, -130))),
                        (0.45, p(rx(LEG_L, -40), rx(SHIN_L, 60), rx(ARM_L, -100), rx(ARM_R, -100))), (0.6, RUN_POSE)]))
    for name, sign in (("Guard_dodgeLeft", 1), ("Guard_dodgeRight", -1)):
        clips.append(posed(name, "Once", 0.35, "The guard's lane change: a lean into the side.",
                           [(0, RUN_POSE), (0.12, p(rz(TORSO, 20 * sign), rz(HIPS, 6 * sign), base=RUN_POSE)),
                            (0.35, RUN_POSE)]))
    clips.append(posed("Guard_roll", "Once", 0.5, "The guard ducks under a barrier.",
                       [(0, RUN_POSE), (0.12, p(py(HIPS, 2.6), rx(TORSO, 60), rx(LEG_L, -80), rx(SHIN_L, 120),
                                                rx(LEG_R, -80), rx(SHIN_R, 120), rx(ARM_L, -40), rx(ARM_R, -40))),
                        (0.35, p(py(HIPS, 2.6), rx(TORSO, 60), rx(LEG_L, -80), rx(SHIN_L, 120), rx(LEG_R, -80),
                                 rx(SHIN_R, 120))), (0.5, RUN_POSE)]))
    clips.append(posed("Guard_catchup", "Once", 0.7, "The guard closes in: a sprint, one arm reaching out.",
                       [(0, RUN_POSE), (0.2, p(rx(ARM_R, -100), rx(FORE_R, 0), rx(TORSO, 20), base=guard_stride("R", 50))),
                        (0.45, p(rx(ARM_R, -100), rx(FORE_R, 0), rx(TORSO, 20), base=guard_stride("L", 50))),
                        (0.7, RUN_POSE)]))
    clips.append(posed("Guard_catch1", "ClampForever", 1.0, "The catch: both hands grab the runner's shoulders.",
                       [(0, RUN_POSE), (0.3, GRAB), (1.0, p(rx(TORSO, 15), base=GRAB))]))
    clips.append(posed("Guard_catch2", "ClampForever", 1.2, "The second catch: a lunge, one hand on the collar, "
                       "the other on the whistle.",
                       [(0, RUN_POSE), (0.4, p(rx(LEG_L, -50), rx(SHIN_L, 40), rx(LEG_R, 30), rx(ARM_L, -100),
                                               rx(ARM_R, -120), rx(FORE_R, -90), rx(TORSO, 30))),
                        (1.2, p(rx(ARM_L, -95), rx(ARM_R, -120), rx(FORE_R, -100), rx(TORSO, 20)))]))
    clips.append(posed("intoWater", "ClampForever", 1.0, "The guard follows the runner into the water and sinks.",
                       [(0, RUN_POSE), (0.2, p(rx(ARM_L, -160), rx(ARM_R, -160), py(HIPS, 5.4))),
                        (1.0, p(rx(ARM_L, -175), rx(ARM_R, -175), py(HIPS, -12)))]))
    clips.append(posed("Guard_death_movingTrain", "ClampForever", 1.0, "The guard is knocked flat by a train.",
                       [(0, RUN_POSE), (0.2, p(rz(TORSO, -40), rz(ARM_L, -80), rz(ARM_R, 80))),
                        (1.0, p(py(HIPS, 1.0), rx(TORSO, -85), rx(LEG_L, -80), rx(LEG_R, -80), rz(ARM_L, -90),
                                rz(ARM_R, 90)))]))
    return clips


def dog_clips():
    run = posed("Dog_run", "Loop", 0.36, "The dog's gallop: front and back legs swing against each other.",
                [(0, p(rx("body/legFL", -40), rx("body/legFR", -30), rx("body/legBL", 40), rx("body/legBR", 30),
                       py("body", 2.8), rx("body/tail", -20))),
                 (0.18, p(rx("body/legFL", 35), rx("body/legFR", 40), rx("body/legBL", -35), rx("body/legBR", -40),
                          py("body", 3.3), rx("body/tail", 10))),
                 (0.36, p(rx("body/legFL", -40), rx("body/legFR", -30), rx("body/legBL", 40), rx("body/legBR", 30),
                          py("body", 2.8), rx("body/tail", -20)))], rest=DOG_REST)
    jump = posed("Dog_jump", "Once", 0.6, "The dog's leap: legs stretched fore and aft.",
                 [(0, p()), (0.15, p(rx("body/legFL", -70), rx("body/legFR", -70), rx("body/legBL", 60),
                                     rx("body/legBR", 60), rx("body", -10))), (0.6, p())], rest=DOG_REST)
    return [run, jump]


# FollowingGuard's clip arrays by field (clip names; files under Animations/Guard/).
DEFAULT_ANIMATIONS = {
    "introGuard": ["Guard_intro"], "runGuard": ["Guard_Run"], "jumpGuard": ["Guard_jump"],
    "dodgeLeftGuard": ["Guard_dodgeLeft"], "dodgeRigthGuard": ["Guard_dodgeRight"], "rollGuard": ["Guard_roll"],
    "catchupGuard": ["Guard_catchup"], "introDog": ["Dog_run"], "runDog": ["Dog_run"], "jumpDog": ["Dog_jump"],
    "dodgeLeftDog": ["Dog_run"], "dodgeRightDog": ["Dog_run"], "rollDog": ["Dog_run"],
}
# (guard clip, catchAvatarAnimationPlayOffset): the approach lasts offset / 25 seconds.
CATCH_SETS = [("Guard_catch1", 10), ("Guard_catch2", 15)]
# Played by name on the guard's Animation besides the arrays.
NAMED_CLIPS = ["Guard_Run", "intoWater", "Guard_death_movingTrain"]


def part(name, mesh, material, position, scale, rotation=None):
    transform = {"position": list(position), "scale": list(scale)}
    if rotation:
        transform["rotation"] = list(rotation)
    return {"name": name, "transform": transform,
            "components": [("MeshFilter", {"mesh": mesh}), ("MeshRenderer", {"materials": [material]})]}


def nested(nodes, looks):
    """Node objects for `nodes` (path -> rest position) with each node's look parts as children."""
    objects = {}
    roots = []
    for path, pos in nodes.items():
        name = path.rsplit("/", 1)[-1]
        obj = {"name": name, "transform": {"position": list(pos)}, "children": list(looks.get(path, []))}
        objects[path] = obj
        if "/" in path:
            objects[path.rsplit("/", 1)[0]]["children"].append(obj)
        else:
            roots.append(obj)
    for obj in objects.values():
        if not obj["children"]:
            del obj["children"]
    return roots


M = "Materials/Guard/"


def guard_figure():
    uniform, trousers, skin, cap, shoe = M + "Uniform", M + "Trousers", M + "Skin", M + "Cap", M + "Shoe"
    looks = {
        "hips": [part("Pelvis", "box", trousers, (0, 0.1, 0), (2.6, 1.0, 1.8))],
        "hips/torso": [part("Body", "capsule", uniform, (0, 1.8, 0), (3.2, 1.8, 2.2)),
                       part("Badge", "box", cap, (-0.7, 2.6, 1.05), (0.5, 0.6, 0.2))],
        "hips/torso/head": [part("Face", "sphere", skin, (0, 0.8, 0), (1.9, 1.9, 1.9)),
                            part("Cap", "cylinder", cap, (0, 1.75, 0), (2.0, 0.25, 2.0)),
                            part("Peak", "box", uniform, (0, 1.55, 1.0), (1.6, 0.2, 0.9))],
    }
    # Both sides dress alike.
    for arm, fore, leg, shin in ((ARM_L, FORE_L, LEG_L, SHIN_L), (ARM_R, FORE_R, LEG_R, SHIN_R)):
        looks[arm] = [part("Upper", "capsule", uniform, (0, -0.85, 0), (0.9, 0.85, 0.9))]
        looks[fore] = [part("Lower", "capsule", uniform, (0, -0.8, 0), (0.8, 0.8, 0.8)),
                       part("Hand", "sphere", skin, (0, -1.7, 0), (0.8, 0.8, 0.8))]
        looks[leg] = [part("Thigh", "capsule", trousers, (0, -1.1, 0), (1.1, 1.1, 1.1))]
        looks[shin] = [part("Shin", "capsule", trousers, (0, -1.0, 0), (1.0, 1.0, 1.0)),
                       part("Shoe", "box", shoe, (0, -1.95, 0.3), (1.1, 0.5, 1.8))]
    return nested(GUARD_NODES, looks)


def dog_figure():
    fur, dark, nose = M + "DogFur", M + "DogDark", M + "Shoe"
    leg = [part("Leg", "box", fur, (0, -1.1, 0), (0.6, 2.2, 0.6))]
    looks = {
        "body": [part("Trunk", "box", fur, (0, 0, 0), (2.0, 2.0, 4.8))],
        "body/head": [part("Skull", "box", fur, (0, 0.2, 0), (1.7, 1.7, 1.7)),
                      part("Snout", "box", dark, (0, -0.2, 1.1), (1.0, 0.8, 1.0)),
                      part("Nose", "box", nose, (0, 0, 1.65), (0.4, 0.3, 0.2)),
                      part("EarL", "box", dark, (-0.6, 1.2, -0.2), (0.4, 0.8, 0.3)),
                      part("EarR", "box", dark, (0.6, 1.2, -0.2), (0.4, 0.8, 0.3))],
        "body/tail": [part("Tail", "box", dark, (0, 0.7, -0.3), (0.4, 1.6, 0.4), rotation=(-30, 0, 0))],
        "body/legFL": leg, "body/legFR": leg, "body/legBL": leg, "body/legBR": leg,
    }
    return nested(DOG_NODES, looks)


def clip_ref(name):
    return "Animations/Guard/" + name


def guard_template():
    arrays = {field: [clip_ref(n) for n in names] for field, names in DEFAULT_ANIMATIONS.items()}
    catches = [{"guard": clip_ref(clip), "catchAvatarAnimationPlayOffset": offset} for clip, offset in CATCH_SETS]
    guard_clip_names = [c.name for c in guard_clips()]
    chaser = {
        "enemies": ["Guard", "Dog"], "guardAnimation": "Guard:Animation", "defaultAnimations": arrays,
        "caughtLeft": catches, "guardProximityLoop": ".:AudioSource",
    }
    return {
        "name": "Enemies",
        "components": [
            ("FollowingGuard", chaser),
            ("AudioSource", {"clip": "Sounds/Loops/guard_proximity", "loop": True, "playOnAwake": False,
                             "volume": 0}),
        ],
        "children": [
            {"name": "Guard", "components": [("Animation", {"clips": [clip_ref(n) for n in guard_clip_names],
                                                             "playAutomatically": False})],
             "children": guard_figure()},
            {"name": "Dog", "transform": {"position": [4.5, 0, 2.5]},
             "components": [("Animation", {"clip": clip_ref("Dog_run"),
                                           "clips": [clip_ref("Dog_run"), clip_ref("Dog_jump")],
                                           "playAutomatically": True})],
             "children": dog_figure()},
        ],
    }


GUARD_MATERIALS = {
    "Uniform": ("the guard's dark blue uniform", "#24307A"), "Trousers": ("the guard's trousers", "#1B2233"),
    "Skin": ("the guard's face and hands", "#E2A77F"), "Cap": ("the guard's cap and badge", "#E8B923"),
    "Shoe": ("shoes and the dog's nose", "#141414"), "DogFur": ("the dog's fur", "#9A6A3A"),
    "DogDark": ("the dog's ears, snout and tail", "#5A3A1E"),
}
