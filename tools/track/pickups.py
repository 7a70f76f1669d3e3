"""The pickups' templates and materials, the runner's pickup feedback and the scene's coin placers.

A pickup stands with its feet at its object's origin, so a placed pickup at height h lies on a surface at h.
Every pickup is a trigger on "Default" (the runner's rules read only pass volumes and the pickups' spheres
there); its drawn body turns about the vertical axis on its pivot, the first child.
"""
from parts import node

PICKUP = "Prefabs/Track/Pickups/"
MATERIALS = "Materials/Pickups/"

# Lit colours of the pickups: gold coins, and one clear colour per power-up so each reads at a glance.
PICKUP_PALETTE = {
    "CoinGold": "#FFC61A",
    "CoinRim": "#D99A0B",
    "Multiplier": "#2FB8F0",
    "Jetpack": "#E8412F",
    "Magnet": "#B23BE0",
    "Helmet": "#3BD16F",
    "Key": "#F2F2F7",
    "MysteryBox": "#F28C1E",
    "SuperMysteryBox": "#FF4FA8",
    "SpringShoes": "#7CF03D",
    "Letter": "#FFFFFF",
    "Trim": "#2B2B2E",
}

# The flashes are added onto the scene; the feedback fades each from white to black through "_MainColor".
FLASHES = {"CoinFlash": [1, 0.85, 0.35, 1], "PowerupFlash": [0.6, 0.9, 1, 1]}

COIN_COUNT_IN_POOL = 150
COIN_HEIGHT = 5  # the disc's centre above the coin's feet
COIN_SPACING = 15


def pickup_material(name):
    return MATERIALS + name


def material_files():
    files = []
    for name, colour in PICKUP_PALETTE.items():
        text = f"# Pickup look: {name}.\nname: {name}\nshader: Lit\ncolors:\n  _Color: \"{colour}\"\n"
        files.append((pickup_material(name), text))
    for name, colour in FLASHES.items():
        values = ", ".join(str(v) for v in colour)
        text = (f"# Pickup feedback: the {name[:-5].lower()} flash, faded by the feedback through _MainColor.\n"
                f"name: {name}\nshader: Additive\nrenderQueue: 3000\ncolors:\n  _MainColor: [{values}]\n")
        files.append((pickup_material(name), text))
    return files


def drawn(name, center, size, material, mesh="box", rotation=None):
    return node(name, center, rotation, size,
                components=[("MeshFilter", {"mesh": mesh}),
                            ("MeshRenderer", {"materials": [pickup_material(material)]})])


def glow(size):
    """A quad facing the track behind the pickup's body, drawn with the shared gold glow."""
    quad = node("glow", (0, 0, 0.5), scale=(size, size, 1),
                components=[("Glow", None), ("MeshFilter", {"mesh": "quad"}),
                            ("MeshRenderer", {"materials": ["Materials/GlowGold"]})])
    return quad


def pickup(name, kind, pivot_name, body, radius, glow_size=None, fields=None):
    """A pickup template: the kind's component, a spinning pivot holding `body` (its first shape is the one
    shown and hidden), an optional glow beside the body, a trigger sphere around it all."""
    pivot_children = list(body)
    if glow_size:
        pivot_children.append(glow(glow_size))
    pivot = node(pivot_name, (0, COIN_HEIGHT, 0), children=pivot_children)
    refs = {"pickupCollider": ".", "meshRenderer": f"{pivot_name}/{body[0]['name']}:MeshRenderer"}
    if glow_size:
        refs["glow"] = f"{pivot_name}/glow"
    refs.update(fields or {})
    comps = [("TrackObject", None), (kind, refs), ("PickupRotate", {"target": pivot_name}),
             ("SphereCollider", {"isTrigger": True, "center": [0, COIN_HEIGHT, 0], "radius": radius})]
    return node(name, components=comps, children=[pivot])


def coin():
    # A disc standing up across the track: a cylinder's axis turned to face the runner.
    body = [drawn("disc", (0, 0, 0), (6, 0.6, 6), "CoinGold", mesh="cylinder", rotation=(90, 0, 0)),
            drawn("rim", (0, 0, 0), (4, 0.8, 4), "CoinRim", mesh="cylinder", rotation=(90, 0, 0))]
    return pickup("coin", "Coin", "coinPivot", body, 4, glow_size=9), "A coin: a gold disc that turns, with its glow."


def box_pickup(name, kind, colour, comment, trim=True, fields=None):
    body = [drawn("body", (0, 0, 0), (6, 6, 6), colour)]
    if trim:
        body.append(drawn("band", (0, 0, 0), (6.4, 1.2, 6.4), "Trim"))
    return pickup(name, kind, "pivot", body, 5, fields=fields), comment


def power_ups():
    """(template, comment) of every power-up, spawn-point kinds first."""
    multiplier = pickup("Multiplier", "DoubleScoreMultiplierPickup", "pivot",
                        [drawn("body", (0, 0, 0), (5, 7, 5), "Multiplier", mesh="capsule"),
                         drawn("cross", (0, 0, 0), (7, 1.5, 1.5), "Trim", rotation=(0, 0, 45))], 5)
    jetpack = pickup("Jetpack", "FlypackPickup", "pivot",
                     [drawn("body", (0, 0, 0), (6, 7, 3), "Jetpack"),
                      drawn("tankL", (-2, 0, -2), (2.4, 6, 2.4), "Trim", mesh="cylinder"),
                      drawn("tankR", (2, 0, -2), (2.4, 6, 2.4), "Trim", mesh="cylinder")], 5)
    magnet = pickup("Magnet", "CoinMagnetPickup", "pivot",
                    [drawn("body", (0, 1, 0), (7, 2, 2), "Magnet"),
                     drawn("armL", (-2.5, -1.5, 0), (2, 4, 2), "Magnet"),
                     drawn("armR", (2.5, -1.5, 0), (2, 4, 2), "Magnet")], 5)
    helmet = pickup("Helmet", "HelmetPickup", "pivot",
                    [drawn("body", (0, 0, 0), (7, 6, 7), "Helmet", mesh="sphere"),
                     drawn("visor", (0, -0.5, -2.8), (5, 1.5, 1.5), "Trim")], 5)
    key = pickup("Key", "GemPickup", "pivot",
                 [drawn("body", (0, 1.5, 0), (4, 4, 1), "Key", mesh="cylinder", rotation=(90, 0, 0)),
                  drawn("stem", (0, -2, 0), (1.2, 5, 1), "Key")], 4)
    box, _ = box_pickup("MysteryBox", "ChestPickup", "MysteryBox", "")
    return [
        (multiplier, "The score multiplier pickup."),
        (jetpack, "The jetpack pickup."),
        (magnet, "The coin magnet pickup."),
        (helmet, "The helmet pickup."),
        (key, "A key."),
        (box, "A mystery box."),
        box_pickup("SuperMysteryBox", "PickupSuperChest", "SuperMysteryBox", "A super mystery box."),
        (pickup("SpringShoes", "SpringJumpPickup", "pivot",
                [drawn("body", (0, 0, 0), (4, 3, 7), "SpringShoes"),
                 drawn("spring", (0, -2.5, 0), (2, 2, 2), "Trim", mesh="cylinder")], 5),
         "Spring shoes."),
        (letter(), "A letter of the daily word."),
    ]


LETTER_MESHES = [f"Meshes/Letters/{chr(ord('A') + i)}" for i in range(26)]


def letter():
    # The block letters are 1 high; the pickup shows "A" until the day's letter is set on it.
    body = [drawn("letter", (0, 0, 0), (6, 6, 6), "Letter", mesh=LETTER_MESHES[0])]
    return pickup("Letter", "DailyLetterPickup", "pivot", body, 5,
                  fields={"LetterMesh": "pivot/letter:MeshFilter", "Letters": LETTER_MESHES})


# The spawn-point kinds in SpawnUpgrade's field order.
SPAWN_KINDS = (("doubleScoreMultiplier", "Multiplier"), ("flypackPickup", "Jetpack"), ("magnetBooster", "Magnet"),
               ("hhelmet", "Helmet"), ("gem", "Key"), ("mysteryBox", "MysteryBox"))


def spawn_point():
    """One of each spawn-point kind at one spot, all authored active; the placement shows at most one."""
    children = [{"template": PICKUP + template, "name": template} for _, template in SPAWN_KINDS]
    fields = {field: template for field, template in SPAWN_KINDS}
    return node("SpawnPoint", components=[("SpawnUpgrade", fields)], children=children)


def particles():
    """The runner's pickup feedback with its two flashes."""
    flashes = []
    for name, position in (("CoinFlash", (0, 0, 1.2)), ("PowerupFlash", (0, 0, 1.2))):
        flashes.append(node(name, position, scale=(0, 0, 0), components=[
            ("MeshFilter", {"mesh": "quad"}),
            ("MeshRenderer", {"enabled": False, "materials": [pickup_material(name)]})]))
    sound = {"minPitch": 1, "maxPitch": 1, "minVolume": 0.7, "maxVolume": 0.7}
    fields = {
        "CoinEFX": "CoinFlash",
        "CoinPickup": {"Clip": "Sounds/Effects/coin", **sound},
        "PowerUpPickup": {"Clip": "Sounds/Effects/powerup", **sound},
        # One octave higher once 48 coins were taken high up, rising gently at first.
        "compressCurve": [[0, 0], [1, 1]],
        "coinEffect": {"target": "CoinFlash", "duration": 0.15, "scaleCurve": [[0, 2], [0.3, 6], [1, 0]]},
        "powerupEffect": {"target": "PowerupFlash", "duration": 0.3, "scaleCurve": [[0, 4], [0.3, 14], [1, 0]]},
    }
    return node("PickupParticles", components=[("PickupParticles", fields)], children=flashes)


def managers():
    """The scene's coin pool and placers, beside the track."""
    idle = [{"template": PICKUP + "Coin", "name": f"coin{i:03d}", "active": False} for i in range(COIN_COUNT_IN_POOL)]
    pool = node("CoinPool", (0, -1000, 0), components=[("CoinPool", {"coinPrefab": PICKUP + "Coin"})],
                children=idle)
    children = [pool, node("CoinLineManager", components=[("CoinLineManager", None)]),
                node("InAirCoinsManager", components=[("InAirCoinsManager", None)]),
                node("SpringJumpCoinsManager", components=[("SpringJumpCoinsManager", None)])]
    return node("Pickups", children=children)


def pickup_files():
    """(resource path, root object, comment) of every pickup template."""
    root, comment = coin()
    files = [(PICKUP + "Coin", root, comment)]
    for root, comment in power_ups():
        files.append((PICKUP + root["name"], root, comment))
    files.append((PICKUP + "SpawnPoint", spawn_point(),
                  "A power-up spawn point: one of each kind, of which the placement shows at most one."))
    files.append((PICKUP + "PickupParticles", particles(),
                  "The runner's pickup feedback: the pickup sounds and the coin and power-up flashes."))
    files.append(("Prefabs/Track/PickupManagers", managers(),
                  f"The coin pool with {COIN_COUNT_IN_POOL} idle coins, and the scene's coin placers."))
    return files
