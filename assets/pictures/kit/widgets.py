"""Shapes that buttons and panels of every screen share."""

from contextlib import contextmanager

from .catalogue import picture
from .palette import INK, RED, WHITE, shade
from .pen import LINE, THIN


@contextmanager
def button(pen, colour, pressed, depth=8, radius=22):
    """A raised key that fills the picture, and sinks and darkens when pressed. Inside the block
    the origin is the centre of its face."""
    edge = LINE / 2 + 1.5
    width, height = pen.width - 2 * edge, pen.height - 2 * edge - depth
    top = edge + (depth * 0.6 if pressed else 0)
    pen.box(edge, edge + depth, width, height, shade(colour, 0.3), radius)
    pen.box(edge, top, width, height, shade(colour, 0.13) if pressed else colour, radius)
    if not pressed:
        pen.path(f"M{edge + 9} {top + 22}q1 -12 14 -13h{min(width / 8, 30):.0f}",
                 stroke=WHITE, width=THIN + 1, opacity=0.8)
    with pen.at(pen.width / 2, top + height / 2):
        yield


def captioned_button(name, pressed_name, width, height, caption, colour):
    """Declares both looks of a key with a two-character caption. The decorated function draws its
    icon, about 50 across, around the origin."""

    def declare(icon):
        @picture(name, width, height, pressed=False)
        @picture(pressed_name, width, height, pressed=True)
        def draw(pen, pressed):
            with button(pen, colour, pressed), pen.at(scale=pen.height / 90):
                with pen.at(-54, 0):
                    icon(pen)
                pen.text(30, -1, caption, 44, INK, INK, 1)

        return icon

    return declare


def close_cross(pen):
    with pen.at(pen.width / 2, pen.height / 2, pen.width / 64):
        pen.oval(0, 0, 27, 27, RED)
        pen.path("M-11 -11L11 11M11 -11L-11 11", stroke=WHITE, width=7)
