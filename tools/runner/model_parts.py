"""Shared pieces of the runner model's generator: object nodes and primitive shapes.

Model space: the runner faces +z, y is up from the ground (0), x across; the ride's deck spans y 0.3..1.5
and the feet stand on it. Primitive sizes at scale 1: box and sphere 1 across, cylinder and capsule 1
across and 2 high (axis y), quad 1 x 1 in the xy plane facing -z.
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "track"))

import yaml_out  # noqa: E402
from yaml_out import mesh_components  # noqa: E402

MATERIALS = "Materials/Runner"


def _unless_at_rest(value, rest):
    return None if value is None or tuple(value) == rest else value


def node(name, position=None, rotation=None, scale=None, components=None, children=None, active=None):
    """An object whose transform leaves out what is at rest."""
    return yaml_out.node(name, _unless_at_rest(position, (0, 0, 0)), _unless_at_rest(rotation, (0, 0, 0)),
                         _unless_at_rest(scale, (1, 1, 1)), components=components, children=children,
                         active=active)


def material_path(name):
    return f"{MATERIALS}/{name}"


def shape(name, mesh, material, position=None, rotation=None, scale=None, shown=True, children=None,
          active=None):
    """A primitive drawn with `material` (a name below Materials/Runner); `shown` false starts its renderer off."""
    return node(name, position, rotation, scale, components=mesh_components(mesh, material_path(material), shown),
                children=children, active=active)


def scaled(vector, factors):
    return [round(v * f, 4) for v, f in zip(vector, factors)]
