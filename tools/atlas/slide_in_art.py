"""The slide-in notices' part of the Menu atlas: the band each notice rests on at the top edge (deep blue
with a golden rim; a red one for errors) and the small golden star the mission notices lead with. The
amount icons ("diamond", "coins2") and the super box come from the Icons atlas."""
from canvas import Canvas, rgb, rounded_rect, star, vgrad
from packer import Sprite

WHITE = (1.0, 1.0, 1.0, 1.0)
RIM = rgb(255, 206, 72)
RIM_DARK = rgb(150, 92, 10)

BAND_SIZE = 96
BAND_BORDER = (34, 34, 34, 34)


def band(top, bottom):
    """A rounded strip: dark outline, golden rim, a gradient body and a lit upper edge."""
    c = Canvas(BAND_SIZE, BAND_SIZE)
    outer = rounded_rect(3, 2, 93, 90, 26)
    c.shadow(outer, dy=3, blur=4, alpha=0.5)
    c.fill(outer, RIM_DARK)
    c.fill(rounded_rect(5, 4, 91, 88, 24), vgrad(4, 88, RIM, shade_of(RIM)))
    inner = rounded_rect(9, 8, 87, 84, 20)
    c.fill(inner, vgrad(8, 84, top, bottom))
    c.fill(inner - rounded_rect(9, 11, 87, 84, 20), WHITE, alpha=0.4)
    return c


def shade_of(color):
    return tuple(v * 0.78 for v in color[:3]) + (color[3],)


def notice_star():
    c = Canvas(64, 64)
    body = star(32, 34, 28, 12, 5)
    c.shadow(body, dy=2, blur=2, alpha=0.45)
    c.fill(body.grown(2), RIM_DARK)
    c.fill(body, vgrad(6, 62, rgb(255, 236, 120), rgb(240, 150, 24)))
    return c


def sprites():
    return [
        Sprite("slidein_band", band(rgb(58, 112, 206), rgb(22, 50, 118)), BAND_BORDER),
        Sprite("slidein_band_alert", band(rgb(226, 72, 64), rgb(140, 20, 28)), BAND_BORDER),
        Sprite("slidein_star", notice_star()),
    ]
