"""The runner's effects object: jetpack exhaust and its two scrolling clouds, the spring-shoe sparks and
cloud, the dizzy stars with their clip "xuanyun", two snow emitters and the star field; and the materials
of the effects. Positions are relative to the runner's origin (the runner is 20 high and faces +z)."""
import math

from clips_common import Clip

M = "Materials/Effects/"
ZOFFSET = 60  # the snow falls this far ahead of the runner, where the camera looks

CLOUD = "Textures/CloudStrip"  # the scrolling puffs, drawn by make_cloud_strip.py
DOT = "Textures/ParticleDot"  # the soft particle, drawn by make_particle_dot.py

# name -> (comment, shader, colour, image of _MainTex or None)
MATERIALS = {
    "Exhaust": ("the jetpack's flame", "Additive", "#FF9A3C", DOT),
    "JetpackCloud": ("the jetpack's trailing clouds, over the cloud strip", "Transparent", "#FFFFFFD0", CLOUD),
    "SpringSpark": ("the spring shoes' sparks", "Additive", "#7FE3FF", DOT),
    "SpringCloud": ("the spring shoes' puff under the feet", "Transparent", "#E6F4FFB0", CLOUD),
    "Star": ("the dizzy stars", "Unlit", "#FFE14D", None),
    "Snow": ("snowflakes", "Transparent", "#FFFFFFE0", DOT),
    "StarField": ("the night sky's stars", "Unlit", "#F4F1FF", None),
}


def quad(name, material, position, scale, components=(), active=True):
    obj = {"name": name, "transform": {"position": list(position), "scale": list(scale)},
           "components": [("MeshFilter", {"mesh": "quad"}), ("MeshRenderer", {"materials": [M + material]})] +
           list(components)}
    if not active:
        obj["active"] = False
    return obj


def emitter(name, position, rotation, material, fields):
    """A particle emitter drawn with `material`; it sends its particles along its forward axis, so
    `rotation` aims it."""
    return {"name": name, "transform": {"position": list(position), "rotation": list(rotation)},
            "components": [("ParticleSystem", dict(fields, material=M + material))]}


def star(index, count, radius):
    angle = 2 * math.pi * index / count
    x, z = radius * math.sin(angle), radius * math.cos(angle)
    points = [("MeshFilter", {"mesh": "box"}), ("MeshRenderer", {"materials": [M + "Star"]})]
    return {"name": f"Star{index}", "transform": {"position": [round(x, 3), 0, round(z, 3)]},
            "children": [{"name": "Upright", "transform": {"scale": [0.9, 0.9, 0.2]}, "components": points},
                         {"name": "Turned", "transform": {"rotation": [0, 0, 45], "scale": [0.9, 0.9, 0.2]},
                          "components": points}]}


STAR_COUNT = 4


def xuanyun():
    """The dizzy stars circle above the head, each bobbing and turning on its own."""
    clip = Clip("xuanyun", "Loop", 1.2, "The dizzy stars: a ring of small stars circling above the head, each "
                "bobbing and spinning.")
    clip.curve("", "localEulerAngles.y", [(0, 0), (0.6, 180), (1.2, 360)])
    for i in range(STAR_COUNT):
        keys = [(0, 0), (0.3, 0.4), (0.6, 0), (0.9, -0.4), (1.2, 0)]
        clip.curve(f"Star{i}", "localPosition.y", [(t, keys[(j + i) % 4][1]) for j, (t, _) in enumerate(keys)])
        clip.curve(f"Star{i}", "localEulerAngles.z", [(0, 0), (1.2, 360 if i % 2 == 0 else -360)])
    return clip


def effects_template():
    # The particles keep the default white start colour: their materials tint them (tinting both would
    # square the colour).
    exhaust = {"emissionRate": 40, "startSpeed": 18, "startSize": 1.6, "startLifetime": 0.35, "maxParticles": 40,
               "playOnAwake": True}
    sparks = {"emissionRate": 30, "startSpeed": 8, "startSize": 0.8, "startLifetime": 0.3, "maxParticles": 20,
              "playOnAwake": True}
    snow = {"emissionRate": 60, "startSpeed": 6, "startSize": 0.7, "startLifetime": 8, "maxParticles": 600,
            "playOnAwake": False}
    snow_low = dict(snow, emissionRate=20, maxParticles=200)
    cloud_follow = {"TweenTime": 0.08}
    field_stars = []
    for i, (x, y) in enumerate(((-90, 80), (-40, 110), (10, 95), (55, 120), (100, 85), (-70, 130), (80, 140))):
        field_stars.append(quad(f"Star{i}", "StarField", (x, y, 0), (1.5, 1.5, 1)))
    effects = {
        "stumbleAnim": "StumbleStars:Animation", "flypackParticles": "FlypackParticles",
        "flypackParticleCloudL": "FlypackCloudL:ParticleFollow", "flypackParticleCloudR": "FlypackCloudR:ParticleFollow",
        "springJumpParticles": "SpringJumpParticles", "springJumpParticleCloud": "SpringCloud:ParticleFollow",
        "_showSnow": False, "_snow": "Snow:ParticleSystem", "_snowLow": "SnowLow:ParticleSystem",
        "_showStars": False, "_stars": "StarField", "_zOffset": ZOFFSET,
    }
    return {
        "name": "CharacterRenderingEffects",
        "components": [("CharacterRenderingEffects", effects)],
        "children": [
            {"name": "FlypackParticles", "active": False, "transform": {"position": [0, 12.5, -2.6]},
             # Pointed down and back: the exhaust trails behind and below the jetpack.
             "children": [emitter("ExhaustL", (-1.1, 0, 0), (135, 0, 0), "Exhaust", exhaust),
                          emitter("ExhaustR", (1.1, 0, 0), (135, 0, 0), "Exhaust", exhaust)]},
            quad("FlypackCloudL", "JetpackCloud", (-1.5, 8, -6), (6, 3, 1),
                 [("JetPackCloud", {"scrollSpeed": 0.5, "startOffset": 0}), ("ParticleFollow", cloud_follow)]),
            quad("FlypackCloudR", "JetpackCloud", (1.5, 8, -6), (6, 3, 1),
                 [("JetPackCloud", {"scrollSpeed": 0.5, "startOffset": 0.5}), ("ParticleFollow", cloud_follow)]),
            {"name": "SpringJumpParticles", "active": False, "transform": {"position": [0, 1, 0]},
             "children": [emitter("SparksL", (-1.1, 0, 0), (90, 0, 0), "SpringSpark", sparks),
                          emitter("SparksR", (1.1, 0, 0), (90, 0, 0), "SpringSpark", sparks)]},
            quad("SpringCloud", "SpringCloud", (0, 0.5, -1), (7, 3, 1), [("ParticleFollow", cloud_follow)]),
            {"name": "StumbleStars", "transform": {"position": [0, 22, 0]},
             "components": [("Animation", {"clip": "Animations/Effects/xuanyun",
                                           "clips": ["Animations/Effects/xuanyun"], "playAutomatically": False})],
             "children": [star(i, STAR_COUNT, 2.2) for i in range(STAR_COUNT)]},
            # Snow falls from high above, ahead of the runner (the effects move it with the runner).
            emitter("Snow", (0, 45, ZOFFSET), (90, 0, 0), "Snow", snow),
            emitter("SnowLow", (0, 45, ZOFFSET), (90, 0, 0), "Snow", snow_low),
            {"name": "StarField", "transform": {"position": [0, 0, 180]}, "children": field_stars},
        ],
    }
