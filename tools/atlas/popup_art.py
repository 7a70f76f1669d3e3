"""The continue offer's part of the Menu atlas: the clock's ring, drawn whole and cut by fill amount in the
popup, over the dark track it runs on."""
from canvas import Canvas, circle, rgb, ring, vgrad
from packer import Sprite

INK = rgb(24, 34, 58)
RING_TOP = rgb(255, 214, 64)
RING_BOTTOM = rgb(240, 142, 24)


def clock_track():
    """A dark disc with a faint groove where the ring runs."""
    c = Canvas(160, 160)
    c.shadow(circle(80, 80, 76), dy=3, blur=3, alpha=0.45)
    c.fill(circle(80, 80, 76), INK)
    c.fill(ring(80, 80, 64, 16), (1.0, 1.0, 1.0, 1.0), alpha=0.12)
    return c


def clock_ring():
    """The golden ring the seconds left are shown by."""
    c = Canvas(160, 160)
    c.fill(ring(80, 80, 64, 16), vgrad(8, 152, RING_TOP, RING_BOTTOM))
    return c


def sprites():
    return [
        Sprite("popup_clock_track", clock_track()),
        Sprite("popup_clock_ring", clock_ring()),
    ]
