"""The Menu atlas: button fills, frames, panels, tabs, bars and the small menu symbols; the screens' own
pieces are drawn in screen_art, the in-run and end-of-run ones in hud_art."""
import math

from canvas import (Canvas, arc, circle, polygon, polyline, rgb, rgrad, rounded_rect, segment, shade,
                    vgrad, with_alpha)
from packer import Sprite
import hud_art
import popup_art
import celebration_art
import screen_art
import slide_in_art
from sources import global_color

WHITE = (1.0, 1.0, 1.0, 1.0)
INK = rgb(24, 34, 58)

# The sliced button: body, a darker lip below it, a gloss band above the flat middle.
BUTTON_SIZE = 64
BUTTON_BORDER = (18, 20, 18, 18)  # left, bottom, right, top


def button_fill(color, lip):
    c = Canvas(BUTTON_SIZE, BUTTON_SIZE)
    body = rounded_rect(1, 1, 63, 58, 15)
    c.fill(rounded_rect(1, 5, 63, 63, 15), lip)
    c.fill(body, color)
    c.fill(rounded_rect(5, 3, 59, 16, 9) & body, WHITE, alpha=0.28)
    c.fill(rounded_rect(3, 50, 61, 58, 8) & body, lip, alpha=0.35)
    return c


def button_light():
    c = Canvas(BUTTON_SIZE, BUTTON_SIZE)
    body = rounded_rect(1, 1, 63, 58, 15)
    c.fill(body, lambda x, y: with_alpha(WHITE, max(0.0, 0.85 - 0.85 * (y - 1) / 30.0)))
    c.fill(rounded_rect(6, 2, 58, 6, 2) & body, WHITE, alpha=0.6)
    return c


def panel():
    c = Canvas(64, 64)
    body = rounded_rect(1, 1, 63, 63, 14)
    c.fill(body, vgrad(1, 63, WHITE, rgb(226, 230, 238)))
    c.fill(body - rounded_rect(3, 3, 61, 61, 12), WHITE, alpha=0.9)
    return c


def panel_dark():
    c = Canvas(48, 48)
    c.fill(rounded_rect(1, 1, 47, 47, 12), (0.0, 0.0, 0.0, 0.55))
    return c


def frame():
    """The popup frame: a dark rim around a blue gradient with a lit top edge and a drop shadow."""
    c = Canvas(96, 96)
    outer = rounded_rect(3, 2, 93, 90, 22)
    c.shadow(outer, dy=3, blur=4, alpha=0.45)
    c.fill(outer, rgb(20, 44, 92))
    inner = rounded_rect(7, 6, 89, 86, 18)
    c.fill(inner, vgrad(6, 86, rgb(84, 152, 230), rgb(34, 86, 168)))
    c.fill(inner - rounded_rect(7, 8, 89, 86, 18), WHITE, alpha=0.55)
    return c


def frame_white():
    c = Canvas(64, 64)
    c.fill(rounded_rect(1, 1, 63, 63, 16) - rounded_rect(6, 6, 58, 58, 11), WHITE)
    return c


def tab(width, height, top, bottom, lit):
    c = Canvas(width, height)
    body = rounded_rect(1, 1, width - 1, height + 20, 14)
    c.fill(body, vgrad(1, height, top, bottom))
    c.fill(body - rounded_rect(1, 3, width - 1, height + 20, 14), WHITE, alpha=lit)
    return c


def footer_bg():
    c = Canvas(32, 120)
    body = rounded_rect(0, 0, 32, 120)
    c.fill(body, vgrad(0, 120, rgb(40, 62, 110), rgb(16, 26, 52)))
    c.fill(rounded_rect(0, 0, 32, 3), rgb(120, 170, 240), alpha=0.8)
    c.fill(rounded_rect(0, 3, 32, 5), (0.0, 0.0, 0.0, 1.0), alpha=0.25)
    return c


def footer_highlight():
    c = Canvas(136, 40)
    c.fill(rounded_rect(4, 8, 132, 32, 12), WHITE, soft=10.0, alpha=0.7)
    c.fill(rounded_rect(20, 17, 116, 23, 3), WHITE, soft=3.0, alpha=0.9)
    return c


def bar_back():
    c = Canvas(64, 24)
    body = rounded_rect(0, 0, 64, 24, 12)
    c.fill(body, (0.0, 0.0, 0.0, 0.45))
    c.fill(body - rounded_rect(0, 3, 64, 24, 12), (0.0, 0.0, 0.0, 1.0), alpha=0.35)
    c.fill(body - rounded_rect(0, 0, 64, 22, 12), WHITE, alpha=0.25)
    return c


def bar_fill():
    c = Canvas(64, 24)
    body = rounded_rect(2, 2, 62, 22, 10)
    c.fill(body, vgrad(2, 22, WHITE, rgb(205, 210, 218)))
    c.fill(rounded_rect(6, 4, 58, 10, 3) & body, WHITE, alpha=0.7)
    return c


def slider_thumb():
    c = Canvas(48, 48)
    knob = circle(24, 23, 19)
    c.shadow(knob, dy=2, blur=3, alpha=0.4)
    c.fill(knob, rgb(150, 158, 172))
    c.fill(circle(24, 23, 17), vgrad(6, 40, WHITE, rgb(214, 220, 230)))
    c.fill(circle(24, 17, 9), WHITE, soft=4.0, alpha=0.8)
    return c


def pip(filled):
    c = Canvas(30, 30)
    cell = rounded_rect(3, 3, 27, 27, 6)
    if filled:
        c.fill(cell, rgb(38, 92, 20))
        c.fill(rounded_rect(4, 4, 26, 25, 5), vgrad(4, 25, rgb(158, 226, 70), rgb(70, 157, 43)))
        c.fill(rounded_rect(7, 6, 23, 12, 3), WHITE, alpha=0.45)
    else:
        c.fill(cell, (0.0, 0.0, 0.0, 0.4))
        c.fill(cell - rounded_rect(3, 5, 27, 27, 6), (0.0, 0.0, 0.0, 1.0), alpha=0.3)
        c.fill(cell - rounded_rect(3, 3, 27, 26, 6), WHITE, alpha=0.3)
    return c


def checkbox():
    c = Canvas(48, 48)
    box = rounded_rect(4, 4, 44, 44, 9)
    c.shadow(box, dy=2, blur=2, alpha=0.3)
    c.fill(box, rgb(120, 130, 148))
    c.fill(rounded_rect(7, 7, 41, 41, 7), vgrad(7, 41, rgb(236, 240, 246), WHITE))
    c.fill(rounded_rect(7, 7, 41, 11, 3), (0.0, 0.0, 0.0, 1.0), alpha=0.12)
    return c


def tick():
    c = Canvas(48, 48)
    stroke = [(10, 25), (20, 35), (39, 12)]
    c.fill(polyline(stroke, 6.5).moved(0, 1.5), (0.0, 0.0, 0.0, 1.0), soft=2.0, alpha=0.35)
    c.fill(polyline(stroke, 6.5), rgb(30, 90, 20))
    c.fill(polyline(stroke, 4.5), vgrad(10, 38, rgb(150, 230, 80), rgb(70, 160, 40)))
    return c


def lock():
    c = Canvas(48, 56)
    c.fill(arc(24, 22, 11, 6, -math.pi * 0.5, math.pi * 0.5), rgb(70, 76, 90))
    c.fill(arc(24, 22, 11, 3.5, -math.pi * 0.5, math.pi * 0.5), vgrad(10, 24, rgb(230, 234, 240),
                                                                      rgb(150, 158, 172)))
    body = rounded_rect(6, 22, 42, 52, 6)
    c.shadow(body, dy=2, blur=2, alpha=0.3)
    c.fill(body, rgb(120, 74, 10))
    c.fill(rounded_rect(8, 24, 40, 50, 5), vgrad(24, 50, rgb(255, 214, 90), rgb(214, 140, 24)))
    c.fill(rounded_rect(10, 25, 38, 30, 2), WHITE, alpha=0.4)
    c.fill(circle(24, 34, 4) | rounded_rect(22.5, 35, 25.5, 44, 1.5), rgb(90, 52, 4))
    return c


def arrow(direction):
    c = Canvas(48, 48)
    points = [(9, 24), (27, 6), (27, 16), (40, 16), (40, 32), (27, 32), (27, 42)]
    if direction == "right":
        points = [(48 - x, y) for x, y in points]
    elif direction == "up":
        points = [(y, x) for x, y in points]
    elif direction == "down":
        points = [(y, 48 - x) for x, y in points]
    shape = polygon(points)
    c.shadow(shape, dy=2, blur=2.5, alpha=0.4)
    c.fill(shape.grown(2), INK)
    c.fill(shape, vgrad(8, 40, WHITE, rgb(206, 214, 228)))
    return c


def badge_dot():
    c = Canvas(28, 28)
    c.shadow(circle(14, 14, 12), dy=1, blur=2, alpha=0.35)
    c.fill(circle(14, 14, 12), WHITE)
    c.fill(circle(14, 14, 9.5), vgrad(5, 23, rgb(255, 96, 80), rgb(206, 22, 28)))
    c.fill(circle(14, 10, 5), WHITE, soft=3.0, alpha=0.55)
    return c


def spinner():
    c = Canvas(64, 64)
    dots = 12
    for i in range(dots):
        ang = 2 * math.pi * i / dots
        r = 3.0 + 2.5 * i / (dots - 1)
        c.fill(circle(32 + 22 * math.sin(ang), 32 - 22 * math.cos(ang), r), WHITE,
               alpha=0.15 + 0.85 * i / (dots - 1))
    return c


def clock():
    c = Canvas(64, 64)
    c.shadow(circle(32, 32, 28), dy=2, blur=3, alpha=0.35)
    c.fill(circle(32, 32, 28), rgb(40, 52, 80))
    c.fill(circle(32, 32, 24), rgrad(28, 26, 30, WHITE, rgb(214, 220, 232)))
    for i in range(12):
        ang = 2 * math.pi * i / 12
        inner = 17 if i % 3 == 0 else 19
        c.fill(segment(32 + inner * math.sin(ang), 32 - inner * math.cos(ang),
                       32 + 21 * math.sin(ang), 32 - 21 * math.cos(ang), 1.2 if i % 3 else 1.8), INK)
    c.fill(segment(32, 32, 32, 15, 2.0), INK)
    c.fill(segment(32, 32, 43, 38, 1.6), INK)
    c.fill(circle(32, 32, 3), rgb(214, 40, 40))
    return c


def finger():
    """A pointing hand: index finger up, the other fingers folded, thumb across."""
    c = Canvas(64, 80)
    hand = (segment(30, 12, 30, 44, 7) | rounded_rect(18, 36, 52, 72, 12) | segment(40, 40, 40, 50, 6.5) |
            segment(48, 44, 48, 54, 6) | segment(18, 50, 12, 40, 6))
    c.shadow(hand, dy=3, blur=3, alpha=0.35)
    c.fill(hand.grown(2.5), INK)
    c.fill(hand, vgrad(6, 74, WHITE, rgb(218, 224, 236)))
    c.fill(segment(34, 42, 34, 52, 0.8) | segment(44, 48, 44, 58, 0.8), INK, alpha=0.5)
    c.fill(rounded_rect(26, 8, 34, 14, 3), rgb(236, 210, 200), alpha=0.9)
    return c


def glow():
    c = Canvas(64, 64)
    c.fill(circle(32, 32, 31), lambda x, y: with_alpha(
        WHITE, max(0.0, 1.0 - math.hypot(x - 32, y - 32) / 31.0) ** 1.6), soft=1.0)
    return c


def close_button():
    c = Canvas(48, 48)
    c.shadow(circle(24, 24, 20), dy=2, blur=2.5, alpha=0.4)
    c.fill(circle(24, 24, 20), WHITE)
    c.fill(circle(24, 24, 17), vgrad(7, 41, rgb(255, 100, 84), rgb(196, 24, 30)))
    c.fill(segment(17, 17, 31, 31, 3) | segment(31, 17, 17, 31, 3), WHITE)
    return c


def sprites():
    primary = rgb(*global_color("PRIMARY_ACTION_COLOR"))
    selected = rgb(*global_color("PRIMARY_ACTION_COLOR_SELECTED"))
    unavailable = rgb(*global_color("PRIMARY_ACTION_COLOR_UNAVAILABLE"))
    out = [
        Sprite("btn_white", button_fill(WHITE, rgb(176, 184, 198)), BUTTON_BORDER),
        Sprite("btn_light", button_light(), BUTTON_BORDER),
        Sprite("PH_btn_zyan", button_fill(primary, shade(primary, -0.35)), BUTTON_BORDER),
        Sprite("PH_btn_zyan_S", button_fill(selected, shade(selected, -0.35)), BUTTON_BORDER),
        Sprite("PH_btn_zyan_U", button_fill(unavailable, shade(unavailable, -0.35)), BUTTON_BORDER),
        Sprite("panel", panel(), (18, 18, 18, 18)),
        Sprite("panel_dark", panel_dark(), (14, 14, 14, 14)),
        Sprite("frame", frame(), (30, 32, 30, 30)),
        Sprite("frame_white", frame_white(), (20, 20, 20, 20)),
        Sprite("tab_bg", tab(64, 56, rgb(54, 86, 150), rgb(30, 50, 98), 0.35), (18, 4, 18, 18)),
        Sprite("tab_bg_selected", tab(64, 56, rgb(255, 214, 92), rgb(236, 150, 30), 0.6), (18, 4, 18, 18)),
        Sprite("footer_bg", footer_bg(), (8, 8, 8, 8)),
        Sprite("footer_tab", tab(136, 112, rgb(58, 92, 160), rgb(28, 46, 92), 0.35)),
        Sprite("footer_tab_selected", tab(136, 124, rgb(255, 220, 100), rgb(236, 146, 26), 0.6)),
        Sprite("footer_tab_highlight", footer_highlight()),
        Sprite("bar_bg", bar_back(), (12, 12, 12, 12)),
        Sprite("bar_fill", bar_fill(), (12, 12, 12, 12)),
        Sprite("slider_thumb", slider_thumb()),
        Sprite("sj1", pip(True)),
        Sprite("sj2", pip(False)),
        Sprite("checkbox", checkbox(), (14, 14, 14, 14)),
        Sprite("tick", tick()),
        Sprite("lock", lock()),
        Sprite("badge_dot", badge_dot()),
        Sprite("spinner", spinner()),
        Sprite("clock", clock()),
        Sprite("finger", finger()),
        Sprite("glow", glow()),
        Sprite("close", close_button()),
    ]
    for direction in ("left", "right", "up", "down"):
        out.append(Sprite("arrow_" + direction, arrow(direction)))
    return (out + screen_art.sprites() + hud_art.sprites() + popup_art.sprites() + celebration_art.sprites()
            + slide_in_art.sprites())
