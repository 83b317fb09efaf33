"""Things that lie about in more than one picture, indoors and out."""

from .palette import BOARD, BROWN, GREEN, ORANGE, RED, SLATE, WHITE, YELLOW, shade, tint
from .pen import THIN


def ruler(pen, length):
    """The teacher's weapon, gripped at the origin and pointing right."""
    pen.box(-18, -10, length, 20, YELLOW, 3, width=4)
    pen.path("".join(f"M{x} -9v{10 if x % 24 == 0 else 6}" for x in range(24, length - 24, 12)),
             width=2)


def marked_paper(pen, mark):
    """An exam paper, 76 by 96 around the origin, with its mark in red."""
    pen.polygon((-38, -48), (24, -48), (38, -34), (38, 48), (-38, 48), fill=WHITE, width=4)
    pen.path("M24 -48v14h14", width=THIN)
    pen.text(-2, -16, mark, 56, RED, RED, 1.5)
    pen.path("M-20 11l38 -3", stroke=RED, width=THIN)
    pen.path("M-26 25h50M-26 36h32", stroke=tint(SLATE), width=THIN)


def blackboard(pen, x, y, width, height):
    """From its top-left corner, with chalk and a duster on the ledge."""
    pen.box(x, y, width, height, BROWN, 12)
    pen.box(x + 15, y + 15, width - 30, height - 30, BOARD, 6, width=4)
    pen.box(x + 30, y + height - 6, width - 60, 16, tint(BROWN, 0.3), 6, width=4)
    pen.box(x + width - 130, y + height - 26, 60, 20, ORANGE, 4, width=THIN)
    pen.box(x + 60, y + height - 17, 36, 11, WHITE, 3, width=THIN)


def pennant(pen, x, y, rotate, colour):
    """One flag of a string of bunting, hanging from (x, y)."""
    with pen.at(x, y, rotate=rotate):
        pen.polygon((-25, 0), (25, 0), (0, 49), fill=colour, width=THIN + 0.5)


def cloud(pen, fill=WHITE, **style):
    """About 190 by 100 around the origin."""
    pen.path("M-62 44C-104 44 -104 -10 -64 -10C-66 -50 -14 -62 4 -34C26 -56 68 -40 62 -8"
             "C104 -8 102 44 62 44Q46 54 26 46Q0 56 -22 46Q-44 54 -62 44Z", fill, **style)


def wavelet(pen, x, y, crests=2, colour=WHITE):
    pen.path(f"M{x} {y}" + "q9 9 18 0" * crests, stroke=colour, width=THIN + 0.5)


def tuft(pen, x, y):
    """Three blades of grass."""
    pen.path(f"M{x - 4} {y}l-5 -10M{x} {y}v-14M{x + 4} {y}l5 -10", stroke=shade(GREEN, 0.1),
             width=THIN)
