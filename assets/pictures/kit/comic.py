"""What the big comic scenes share: arms, legs, water and the like."""

from .palette import GREEN, SKIN, WHITE, shade
from .pen import THIN


def arm(pen, *points, sleeve=SKIN, thickness=11, skin=SKIN):
    """From the shoulder to a round hand at the last point."""
    pen.limb(*points, fill=sleeve, thickness=thickness)
    pen.oval(*points[-1], thickness * 0.72, fill=skin, width=3.5)


def leg(pen, *points, fill=SKIN, shoe=WHITE, thickness=12, turn=0, flip=False):
    """From the hip to a foot at the last point, toes to the right unless flipped or turned."""
    pen.limb(*points, fill=fill, thickness=thickness)
    with pen.at(*points[-1], thickness / 12, turn, flip):
        pen.path("M-8 -4Q2 -7 8 -3Q19 -1 18 8H-9Z", shoe, width=4)


def wavelet(pen, x, y, crests=2, colour=WHITE):
    pen.path(f"M{x} {y}" + "q9 9 18 0" * crests, stroke=colour, width=THIN + 0.5)


def tuft(pen, x, y):
    """Three blades of grass."""
    pen.path(f"M{x - 4} {y}l-5 -10M{x} {y}v-14M{x + 4} {y}l5 -10", stroke=shade(GREEN, 0.1),
             width=THIN)


def bolt(pen, x, y, fill, size=1, rotate=0):
    """A flash of lightning."""
    with pen.at(x, y, size, rotate):
        pen.path("M2 -24L-13 4H-2L-7 25L13 -6H2L11 -24Z", fill, width=THIN)
