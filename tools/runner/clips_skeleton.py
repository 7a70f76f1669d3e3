"""The runner's skeleton as the clips see it: node paths below the model root, rest positions, and a small
forward-kinematics check used to keep poses in bounds (the roll's tucked height).

Axes: x right, y up, z forward; Euler degrees applied z, then x, then y. A hanging limb swings forward with a
negative x angle, a spine leans forward with a positive one; a positive z angle tips a node's top to -x.
"""
import math

SKELETON = "Skeleton"
HIPS = SKELETON + "/hips"
SPINE = HIPS + "/spine"
CHEST = SPINE + "/chest"
NECK = CHEST + "/neck"
HEAD = NECK + "/head"
SHOULDER_L = CHEST + "/shoulderL"
ARM_L = SHOULDER_L + "/armL"
FOREARM_L = ARM_L + "/forearmL"
HAND_L = FOREARM_L + "/handL"
SHOULDER_R = CHEST + "/shoulderR"
ARM_R = SHOULDER_R + "/armR"
FOREARM_R = ARM_R + "/forearmR"
HAND_R = FOREARM_R + "/rightHand"
LEG_L = HIPS + "/legL"
SHIN_L = LEG_L + "/shinL"
FOOT_L = SHIN_L + "/footL"
LEG_R = HIPS + "/legR"
SHIN_R = LEG_R + "/shinR"
FOOT_R = SHIN_R + "/footR"

REST = {
    SKELETON: (0, 0, 0), HIPS: (0, 9.8, 0), SPINE: (0, 1.5, 0), CHEST: (0, 3, 0), NECK: (0, 2.4, 0),
    HEAD: (0, 0.8, 0), SHOULDER_L: (-2.2, 2.0, 0), ARM_L: (-0.6, 0, 0), FOREARM_L: (0, -3, 0),
    HAND_L: (0, -2.8, 0), SHOULDER_R: (2.2, 2.0, 0), ARM_R: (0.6, 0, 0), FOREARM_R: (0, -3, 0),
    HAND_R: (0, -2.8, 0), LEG_L: (-1.1, -0.3, 0), SHIN_L: (0, -4, 0), FOOT_L: (0, -4, 0),
    LEG_R: (1.1, -0.3, 0), SHIN_R: (0, -4, 0), FOOT_R: (0, -4, 0),
}
HEAD_CENTRE = (0, 1.2, 0)  # the head sphere's centre in the head node
HEAD_RADIUS = 1.6

# Rest values of every property a clip may write: positions per axis, all angles 0.
REST_VALUES = {}
for _path, _pos in REST.items():
    for _axis, _value in zip("xyz", _pos):
        REST_VALUES[(_path, "localPosition." + _axis)] = float(_value)


def _rot(axis, degrees):
    c, s = math.cos(math.radians(degrees)), math.sin(math.radians(degrees))
    if axis == "x":
        return [[1, 0, 0], [0, c, -s], [0, s, c]]
    if axis == "y":
        return [[c, 0, s], [0, 1, 0], [-s, 0, c]]
    return [[c, -s, 0], [s, c, 0], [0, 0, 1]]


def _mul(a, b):
    return [[sum(a[i][k] * b[k][j] for k in range(3)) for j in range(3)] for i in range(3)]


def _apply(m, v):
    return tuple(sum(m[i][k] * v[k] for k in range(3)) for i in range(3))


def world_points(pose):
    """World positions (model root at the origin) of every node and of the head sphere's centre for a pose
    mapping (path, property) to a value; what the pose leaves out is at rest."""
    def value(path, prop):
        return pose.get((path, prop), REST_VALUES.get((path, prop), 0.0))

    frames = {}
    for path in REST:  # parents come before children in REST
        parent = path.rsplit("/", 1)[0] if "/" in path else None
        local = tuple(value(path, "localPosition." + a) for a in "xyz")
        rot = _mul(_rot("y", value(path, "localEulerAngles.y")),
                   _mul(_rot("x", value(path, "localEulerAngles.x")), _rot("z", value(path, "localEulerAngles.z"))))
        if parent is None:
            frames[path] = (local, rot)
        else:
            ppos, prot = frames[parent]
            offset = _apply(prot, local)
            frames[path] = (tuple(p + o for p, o in zip(ppos, offset)), _mul(prot, rot))
    points = {path: pos for path, (pos, _) in frames.items()}
    hpos, hrot = frames[HEAD]
    points["headCentre"] = tuple(p + o for p, o in zip(hpos, _apply(hrot, HEAD_CENTRE)))
    return points


def top_height(pose):
    """The highest point of the figure: its joints, and the head sphere's top."""
    points = world_points(pose)
    joints = max(p[1] for name, p in points.items() if name != "headCentre")
    return max(joints, points["headCentre"][1] + HEAD_RADIUS)
