"""Shared pieces of the runner model's generator: object nodes, primitive shapes and material files.

Model space: the runner faces +z, y is up from the ground (0), x across; the ride's deck spans y 0.3..1.5
and the feet stand on it. Primitive sizes at scale 1: box and sphere 1 across, cylinder and capsule 1
across and 2 high (axis y), quad 1 x 1 in the xy plane facing -z.
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "track"))

from yaml_out import flow, number  # noqa: E402,F401

MATERIALS = "Materials/Runner"


def transform(position=None, rotation=None, scale=None):
    t = {}
    if position is not None and tuple(position) != (0, 0, 0):
        t["position"] = list(position)
    if rotation is not None and tuple(rotation) != (0, 0, 0):
        t["rotation"] = list(rotation)
    if scale is not None and tuple(scale) != (1, 1, 1):
        t["scale"] = list(scale)
    return t


def node(name, position=None, rotation=None, scale=None, components=None, children=None, active=None):
    obj = {"name": name}
    if active is not None:
        obj["active"] = active
    t = transform(position, rotation, scale)
    if t:
        obj["transform"] = t
    if components:
        obj["components"] = components
    if children:
        obj["children"] = children
    return obj


def material_path(name):
    return f"{MATERIALS}/{name}"


def shape(name, mesh, material, position=None, rotation=None, scale=None, shown=True, children=None,
          active=None):
    """A primitive drawn with `material` (a name below Materials/Runner); `shown` false starts its renderer off."""
    renderer = {"materials": [material_path(material)]}
    if not shown:
        renderer["enabled"] = False
    return node(name, position, rotation, scale,
                components=[("MeshFilter", {"mesh": mesh}), ("MeshRenderer", renderer)], children=children,
                active=active)


def material_text(name, colour, comment, shader="Lit", queue=None):
    lines = [f"# {comment}", f"name: {name}", f"shader: {shader}"]
    if queue is not None:
        lines.append(f"renderQueue: {queue}")
    lines += ["colors:", f"  _Color: {flow(colour)}"]
    return "\n".join(lines) + "\n"


def scaled(vector, factors):
    return [round(v * f, 4) for v, f in zip(vector, factors)]
