"""The screens' part of the Menu atlas: the notebook paper behind full-screen menus, the footer's tab
icons, a plain white cell for flat fills, and the fills and light overlays of the tertiary and shop-footer
button kinds (drawn white: the button's colour scheme tints them)."""
from canvas import Canvas, circle, ellipse, polygon, rgb, rounded_rect, segment, vgrad, with_alpha
from packer import Sprite

WHITE = (1.0, 1.0, 1.0, 1.0)
INK = rgb(24, 34, 58)

PAPER = rgb(250, 246, 232)
RULE = rgb(150, 186, 226)

# One tile of ruled paper: repeated over the whole screen, a rule every 64 pixels.
PAPER_TILE = (128, 64)

TERTIARY_BORDER = (26, 26, 26, 26)
SHOP_FOOTER_BORDER = (20, 12, 20, 20)


def notebook_paper():
    width, height = PAPER_TILE
    c = Canvas(width, height)
    c.fill(rounded_rect(0, 0, width, height), PAPER, soft=0.01)
    c.fill(rounded_rect(0, height - 3, width, height - 1), RULE, soft=0.01)
    return c


def white():
    c = Canvas(8, 8)
    c.fill(rounded_rect(0, 0, 8, 8), WHITE, soft=0.01)
    return c


def tertiary_fill():
    """A pill: the whole body flat white but for a thin lip, so the tint shows as the scheme's colour."""
    c = Canvas(64, 64)
    c.fill(rounded_rect(1, 4, 63, 63, 28), (0.7, 0.72, 0.76, 1.0))
    c.fill(rounded_rect(1, 1, 63, 60, 28), WHITE)
    return c


def tertiary_light():
    c = Canvas(64, 64)
    body = rounded_rect(1, 1, 63, 60, 28)
    c.fill(body, lambda x, y: with_alpha(WHITE, max(0.0, 0.8 - 0.8 * (y - 1) / 26.0)))
    return c


def shop_footer_fill():
    """A tab rising from the footer: rounded on top, square where it meets the bar."""
    c = Canvas(64, 64)
    c.fill(rounded_rect(1, 1, 63, 84, 18), WHITE)
    c.fill(rounded_rect(1, 1, 63, 84, 18) - rounded_rect(1, 4, 63, 84, 18), (0.0, 0.0, 0.0, 1.0), alpha=0.15)
    return c


def shop_footer_light():
    c = Canvas(64, 64)
    body = rounded_rect(1, 1, 63, 84, 18)
    c.fill(body, lambda x, y: with_alpha(WHITE, max(0.0, 0.9 - 0.9 * (y - 1) / 34.0)))
    return c


def _icon(shape):
    """An icon as the tabs show it: white with an ink rim and a soft shadow."""
    c = Canvas(64, 64)
    c.shadow(shape, dy=2, blur=2.5, alpha=0.4)
    c.fill(shape.grown(2.5), INK)
    c.fill(shape, vgrad(6, 58, WHITE, rgb(214, 222, 236)))
    return c


def icon_character():
    """Head and shoulders."""
    return _icon(circle(32, 20, 11) | (ellipse(32, 58, 22, 18) & rounded_rect(6, 34, 58, 58)))


def icon_helm():
    """A rider's helmet, facing right, its visor cut out."""
    shell = (ellipse(30, 34, 24, 22) & rounded_rect(4, 10, 58, 48)) | rounded_rect(10, 42, 56, 52, 4)
    visor = rounded_rect(34, 24, 60, 38, 6)
    return _icon(shell - visor)


def icon_upgrade():
    """An arrow pointing up over a bar."""
    arrow = polygon([(32, 6), (54, 30), (41, 30), (41, 44), (23, 44), (23, 30), (10, 30)])
    return _icon(arrow | rounded_rect(14, 48, 50, 56, 3))


def icon_store():
    """A shopping cart."""
    basket = polygon([(10, 16), (56, 16), (50, 40), (16, 40)])
    handle = segment(4, 10, 12, 12, 2.5) | segment(12, 12, 18, 46, 2.5) | segment(18, 46, 52, 46, 2.5)
    wheels = circle(22, 54, 5) | circle(48, 54, 5)
    return _icon(basket | handle | wheels)


def sprites():
    return [
        Sprite("notebook_paper", notebook_paper()),
        Sprite("white", white()),
        Sprite("btn_tertiary", tertiary_fill(), TERTIARY_BORDER),
        Sprite("btn_tertiary_light", tertiary_light(), TERTIARY_BORDER),
        Sprite("btn_footer_shop", shop_footer_fill(), SHOP_FOOTER_BORDER),
        Sprite("btn_footer_shop_light", shop_footer_light(), SHOP_FOOTER_BORDER),
        Sprite("icon_character", icon_character()),
        Sprite("icon_helm", icon_helm()),
        Sprite("icon_upgrade", icon_upgrade()),
        Sprite("icon_store", icon_store()),
    ]
