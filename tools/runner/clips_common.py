"""Shared pieces of the clip generators: the clip file writer and a small pose-keyframe helper.

A clip is written as the engine's clip YAML (engine/anim/clip_loader.h): a header comment, its wrap mode
and length, one flow-style line per curve and the events. Output is deterministic.
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "track"))

from yaml_out import flow, number  # noqa: E402


class Clip:
    """A clip under construction: curves keyed by (path, property), each a list of [time, value] keys."""

    def __init__(self, name, wrap, length, comment):
        self.name = name
        self.wrap = wrap
        self.length = length
        self.comment = comment
        self.curves = {}
        self.events = []

    def key(self, path, prop, time, value):
        keys = self.curves.setdefault((path, prop), [])
        keys.append([round(time, 4), round(value, 4)])
        return self

    def curve(self, path, prop, keys):
        for time, value in keys:
            self.key(path, prop, time, value)
        return self

    def event(self, time, function, **extra):
        self.events.append(dict({"time": time, "function": function}, **extra))
        return self

    def paths(self):
        return sorted({path for path, _ in self.curves})

    def text(self, generated):
        lines = [f"# {line}" if line else "#" for line in (self.comment + "\n" + generated).splitlines()]
        lines.append(f"wrapMode: {self.wrap}")
        lines.append(f"length: {number(self.length)}")
        lines.append("curves:")
        for (path, prop), keys in self.curves.items():
            keys = with_slopes(sorted(keys, key=lambda k: k[0]), self.wrap == "Loop", self.length)
            entry = {"path": path, "property": prop, "keys": keys} if path else {"property": prop, "keys": keys}
            lines.append(f"  - {flow(entry)}")
        if self.events:
            lines.append("events:")
            for event in self.events:
                lines.append(f"  - {flow(event)}")
        return "\n".join(lines) + "\n"


def _slope(t0, v0, t1, v1, t2, v2):
    """A slope at the middle key that never overshoots: flat at a turn or a hold, else the neighbours'
    secant limited to three times each side's (monotone cubic keys)."""
    d0 = (v1 - v0) / (t1 - t0)
    d1 = (v2 - v1) / (t2 - t1)
    if d0 * d1 <= 0:
        return 0.0
    slope = (v2 - v0) / (t2 - t0)
    limit = 3 * min(abs(d0), abs(d1))
    return max(-limit, min(limit, slope))


def with_slopes(keys, loops, length):
    """[time, value, in, out] keys: monotone between keys, so a pose is never overshot; a looping clip's
    ends take their slope across the wrap, a one-shot's ends are flat."""
    if any(len(k) != 2 for k in keys):
        return keys  # written with their own slopes
    out = []
    n = len(keys)
    for i, (t, v) in enumerate(keys):
        if 0 < i < n - 1:
            slope = _slope(keys[i - 1][0], keys[i - 1][1], t, v, keys[i + 1][0], keys[i + 1][1])
        elif loops and n > 2 and abs(keys[0][1] - keys[-1][1]) < 1e-6:
            # Across the wrap: the key before the end and the one after the start.
            slope = _slope(keys[-2][0] - length, keys[-2][1], 0.0, keys[0][1], keys[1][0], keys[1][1])
        else:
            slope = 0.0
        slope = round(slope, 4)
        out.append([t, v, slope, slope])
    return out


class Posed:
    """Builds a clip from whole poses: each pose maps (path, property) to a value; a property that a pose
    leaves out keeps its rest value there, so every key time of the clip writes every animated property."""

    def __init__(self, clip, rest):
        self.clip = clip
        self.rest = rest  # (path, property) -> rest value
        self.poses = []

    def pose(self, time, values):
        self.poses.append((time, dict(values)))
        return self

    def done(self):
        props = []
        for _, values in self.poses:
            for key in values:
                if key not in props:
                    props.append(key)
        for path, prop in props:
            for time, values in self.poses:
                self.clip.key(path, prop, time, values.get((path, prop), self.rest.get((path, prop), 0.0)))
        return self.clip


def rx(path, value):
    return ((path, "localEulerAngles.x"), value)


def ry(path, value):
    return ((path, "localEulerAngles.y"), value)


def rz(path, value):
    return ((path, "localEulerAngles.z"), value)


def py(path, value):
    return ((path, "localPosition.y"), value)


def pz(path, value):
    return ((path, "localPosition.z"), value)


def pose(*items, base=None):
    """A pose: `base` (if given) with `items`, ((path, property), value) pairs, over it."""
    values = dict(base or {})
    values.update(items)
    return values


def posed(name, wrap, length, comment, poses, rest):
    """A clip of (time, pose) keys on a figure whose rest values are `rest`."""
    builder = Posed(Clip(name, wrap, length, comment), rest)
    for time, values in poses:
        builder.pose(time, values)
    return builder.done()
