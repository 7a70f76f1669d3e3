"""The Flags atlas: one stand-in flag per ISO 3166-1 alpha-2 code, plus "NOTSET".

Each flag's layout and colours follow from its two letters, and the code itself is written across it, so
every flag is told apart by its letters first.
"""
from canvas import Canvas, mix, rgb, rounded_rect, shade, vgrad
from packer import Sprite
from pixel_font import centred_text

WIDTH, HEIGHT = 64, 42
WHITE = (1.0, 1.0, 1.0, 1.0)
INK = rgb(20, 20, 30)

# Every officially assigned code.
CODES = """
AD AE AF AG AI AL AM AO AQ AR AS AT AU AW AX AZ
BA BB BD BE BF BG BH BI BJ BL BM BN BO BQ BR BS BT BV BW BY BZ
CA CC CD CF CG CH CI CK CL CM CN CO CR CU CV CW CX CY CZ
DE DJ DK DM DO DZ
EC EE EG EH ER ES ET
FI FJ FK FM FO FR
GA GB GD GE GF GG GH GI GL GM GN GP GQ GR GS GT GU GW GY
HK HM HN HR HT HU
ID IE IL IM IN IO IQ IR IS IT
JE JM JO JP
KE KG KH KI KM KN KP KR KW KY KZ
LA LB LC LI LK LR LS LT LU LV LY
MA MC MD ME MF MG MH MK ML MM MN MO MP MQ MR MS MT MU MV MW MX MY MZ
NA NC NE NF NG NI NL NO NP NR NU NZ
OM
PA PE PF PG PH PK PL PM PN PR PS PT PW PY
QA
RE RO RS RU RW
SA SB SC SD SE SG SH SI SJ SK SL SM SN SO SR SS ST SV SX SY SZ
TC TD TF TG TH TJ TK TL TM TN TO TR TT TV TW TZ
UA UG UM US UY UZ
VA VC VE VG VI VN VU
WF WS
YE YT
ZA ZM ZW
""".split()
assert len(CODES) == 249 and len(set(CODES)) == 249

PALETTE = (
    rgb(206, 17, 38),    # red
    rgb(250, 250, 250),  # white
    rgb(0, 56, 147),     # blue
    rgb(0, 122, 61),     # green
    rgb(252, 209, 22),   # yellow
    rgb(30, 30, 30),     # black
    rgb(255, 127, 0),    # orange
    rgb(92, 170, 230),   # sky
    rgb(128, 24, 48),    # maroon
    rgb(0, 150, 160),    # teal
)


def _colors(code):
    """Three palette colours, neighbours always different."""
    a, b = ord(code[0]) - 65, ord(code[1]) - 65
    first = (a * 7 + b * 3) % len(PALETTE)
    second = (first + 1 + (a + b * 5) % (len(PALETTE) - 1)) % len(PALETTE)
    third = (second + 1 + (a * 3 + b) % (len(PALETTE) - 1)) % len(PALETTE)
    if third == first:
        third = (third + 1) % len(PALETTE)
        if third == second:
            third = (third + 1) % len(PALETTE)
    return PALETTE[first], PALETTE[second], PALETTE[third]


def _cloth(code):
    """The flag's colour at a point: its bands, lit softly from the top."""
    a, b = ord(code[0]) - 65, ord(code[1]) - 65
    c0, c1, c2 = _colors(code)
    layout = (a * 11 + b * 7) % 5
    if layout == 0:  # three horizontal bands
        band = lambda x, y: c0 if y < 14 else (c1 if y < 28 else c2)  # noqa: E731
    elif layout == 1:  # three vertical bands
        band = lambda x, y: c0 if x < 21 else (c1 if x < 43 else c2)  # noqa: E731
    elif layout == 2:  # two horizontal bands with a hoist stripe
        band = lambda x, y: c2 if x < 14 else (c0 if y < 21 else c1)  # noqa: E731
    elif layout == 3:  # a cross on a field
        band = lambda x, y: c1 if 18 <= x < 28 or 16 <= y < 26 else c0  # noqa: E731
    else:  # a field with a canton
        band = lambda x, y: c2 if x < 26 and y < 21 else (c1 if y >= 28 else c0)  # noqa: E731
    return lambda x, y: _lit(band(x, y), y)


def _lit(color, y):
    t = max(0.0, 0.3 - 0.6 * y / HEIGHT)
    return tuple(v + (1.0 - v) * t for v in color[:3]) + (1.0,)


def flag(code):
    c = Canvas(WIDTH, HEIGHT)
    body = rounded_rect(1, 1, WIDTH - 1, HEIGHT - 1, 4)
    if code == "NOTSET":
        c.fill(body, lambda x, y: _lit(mix(rgb(170, 176, 186), rgb(120, 126, 138), y / HEIGHT), y))
        label = "?"
    else:
        c.fill(body, _cloth(code))
        label = code
    c.fill(body - rounded_rect(2, 2, WIDTH - 2, HEIGHT - 2, 3), INK, alpha=0.55)
    text = centred_text(label, WIDTH * 0.5, HEIGHT * 0.5, 3)
    c.fill(text.grown(2.2).moved(0, 1), INK, soft=1.5, alpha=0.45)
    c.fill(text.grown(1.6), INK)
    c.fill(text, vgrad(10, 32, WHITE, shade(WHITE, -0.12)))
    return c


def sprites():
    return [Sprite(code + "@2x", flag(code)) for code in CODES + ["NOTSET"]]
