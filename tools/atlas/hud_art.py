"""The in-run and end-of-run screens' part of the Menu atlas: the pause button, the coin and key symbols
beside the run's counters, the best-score badge, the dark pill behind the counters, and the play, home
and video symbols of the pause and game-over buttons (drawn white with an ink rim, like the tab icons)."""
from canvas import Canvas, circle, polygon, rgb, rounded_rect, vgrad
from icon_art import coin, gem
from packer import Sprite
from screen_art import _icon

WHITE = (1.0, 1.0, 1.0, 1.0)
INK = rgb(24, 34, 58)

PILL_BORDER = (22, 22, 22, 22)
BADGE_BORDER = (20, 20, 30, 20)


def pause_button():
    """A round light button with two upright bars."""
    c = Canvas(96, 96)
    body = circle(48, 46, 42)
    c.shadow(body, dy=3, blur=3, alpha=0.45)
    c.fill(body.grown(2), INK)
    c.fill(body, vgrad(4, 88, rgb(255, 255, 255), rgb(206, 216, 232)))
    bars = rounded_rect(30, 26, 42, 66, 4) | rounded_rect(54, 26, 66, 66, 4)
    c.fill(bars, INK)
    return c


def hud_coin():
    c = Canvas(64, 64)
    coin(c, 32, 32, 27)
    return c


def hud_key():
    c = Canvas(64, 64)
    gem(c, 32, 34, 50)
    return c


def pill():
    """The dark rounded strip behind the score and the coins."""
    c = Canvas(64, 64)
    c.fill(rounded_rect(1, 1, 63, 63, 22), (0.0, 0.0, 0.0, 0.5))
    c.fill(rounded_rect(1, 1, 63, 63, 22) - rounded_rect(3, 3, 61, 61, 20), WHITE, alpha=0.25)
    return c


def badge():
    """The best-score badge: a golden tag with a notch on its left end."""
    c = Canvas(80, 64)
    body = rounded_rect(2, 2, 78, 62, 14) - polygon([(0, 18), (18, 32), (0, 46)])
    c.shadow(body, dy=2, blur=2, alpha=0.4)
    c.fill(body.grown(2), rgb(120, 64, 0))
    c.fill(body, vgrad(2, 62, rgb(255, 206, 72), rgb(226, 128, 18)))
    c.fill(body - rounded_rect(2, 6, 78, 62, 14), WHITE, alpha=0.5)
    return c


def icon_play():
    return _icon(polygon([(18, 8), (56, 32), (18, 56)]))


def icon_home():
    roof = polygon([(32, 6), (60, 32), (4, 32)])
    walls = rounded_rect(12, 28, 52, 58, 3) - rounded_rect(26, 38, 38, 58, 2)
    return _icon(roof | walls)


def icon_video():
    """A film camera: body and lens hood."""
    body = rounded_rect(4, 16, 42, 48, 6)
    hood = polygon([(42, 26), (60, 16), (60, 48), (42, 38)])
    return _icon(body | hood)


def sprites():
    return [
        Sprite("hud_pause", pause_button()),
        Sprite("hud_coin", hud_coin()),
        Sprite("hud_key", hud_key()),
        Sprite("hud_pill", pill(), PILL_BORDER),
        Sprite("hud_badge", badge(), BADGE_BORDER),
        Sprite("icon_play", icon_play()),
        Sprite("icon_home", icon_home()),
        Sprite("icon_video", icon_video()),
    ]
