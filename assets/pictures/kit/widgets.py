"""Shapes that buttons and panels of every screen share."""

from contextlib import contextmanager

from .palette import WHITE, shade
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
