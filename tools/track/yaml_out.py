"""A small writer for the engine's template files: object trees in block style, field values in flow style.

An object is a dict with any of the keys name, template, tag, layer, active, transform, components, children
and overrides; components is a list of (type name, fields dict or None) pairs. Everything else is a plain
value (bool, number, string, list, dict). Output is deterministic: keys keep their insertion order.
"""
import json

OBJECT_KEYS = ("template", "name", "tag", "layer", "active", "transform", "components", "overrides", "children")


def number(value):
    if isinstance(value, bool):
        return "true" if value else "false"
    if isinstance(value, int):
        return str(value)
    text = f"{value:.4f}".rstrip("0").rstrip(".")
    return "0" if text in ("-0", "") else text


def flow(value):
    if value is None:
        return "null"
    if isinstance(value, (bool, int, float)):
        return number(value)
    if isinstance(value, str):
        return json.dumps(value)
    if isinstance(value, (list, tuple)):
        return "[" + ", ".join(flow(v) for v in value) + "]"
    if isinstance(value, dict):
        return "{" + ", ".join(f"{k}: {flow(v)}" for k, v in value.items()) + "}"
    raise TypeError(f"cannot write {value!r}")


def _object_lines(obj, indent, lines):
    """Writes `obj` as a list item at `indent` spaces."""
    first = True
    for key in OBJECT_KEYS:
        if key not in obj:
            continue
        prefix = " " * indent + ("- " if first else "  ")
        first = False
        value = obj[key]
        if key == "components":
            lines.append(f"{prefix}components:")
            for type_name, fields in value:
                lines.append(" " * (indent + 4) + f"- {type_name}:" + (f" {flow(fields)}" if fields else ""))
        elif key == "overrides":
            lines.append(f"{prefix}overrides:")
            for item in value:
                lines.append(" " * (indent + 4) + f"- {flow(item)}")
        elif key == "children":
            lines.append(f"{prefix}children:")
            for child in value:
                _object_lines(child, indent + 4, lines)
        else:
            lines.append(f"{prefix}{key}: {flow(value)}")
    unknown = set(obj) - set(OBJECT_KEYS)
    if unknown:
        raise KeyError(f"unknown object keys {sorted(unknown)}")


def transform(position=None, rotation=None, scale=None):
    """The transform fields of an object: the parts that are given."""
    t = {}
    for key, value in (("position", position), ("rotation", rotation), ("scale", scale)):
        if value is not None:
            t[key] = list(value)
    return t


def node(name, position=None, rotation=None, scale=None, layer=None, tag=None, components=None, children=None,
         active=None):
    """An object; what is not given is left out."""
    o = {"name": name}
    if tag:
        o["tag"] = tag
    if layer is not None:
        o["layer"] = layer
    if active is not None:
        o["active"] = active
    t = transform(position, rotation, scale)
    if t:
        o["transform"] = t
    if components:
        o["components"] = components
    if children:
        o["children"] = children
    return o


def mesh_components(mesh, material, shown=True):
    """A primitive `mesh` drawn with the material at resource path `material`; `shown` false starts the
    renderer off."""
    renderer = {"materials": [material]}
    if not shown:
        renderer["enabled"] = False
    return [("MeshFilter", {"mesh": mesh}), ("MeshRenderer", renderer)]


def document(root, comment):
    """The text of a template file whose root object is `root`."""
    lines = [f"# {line}" if line else "#" for line in comment.splitlines()]
    item = []
    _object_lines(root, 0, item)
    # The root is a map, not a list item: drop the list marker and its indent.
    for line in item:
        lines.append(line[2:])
    return "\n".join(lines) + "\n"


def count_objects(obj):
    return 1 + sum(count_objects(c) for c in obj.get("children", []))


def material_text(name, comment, colour, shader="Lit", queue=None, image=None):
    """The text of a material file: `comment` (one line or more) above a flat `colour`, with the render
    queue and the main texture when given."""
    lines = [f"# {line}" for line in comment.splitlines()] + [f"name: {name}", f"shader: {shader}"]
    if queue is not None:
        lines.append(f"renderQueue: {queue}")
    lines += ["colors:", f"  _Color: {flow(colour)}"]
    if image:
        lines += ["textures:", f"  _MainTex: {flow(image)}"]
    return "\n".join(lines) + "\n"
