"""Those whom a candidate looks up to: the two looks on sale, and the spirit Vrakko."""

import math
from contextlib import contextmanager

from kit import cast, comic
from kit.catalogue import picture
from kit.palette import (BLUE, GREEN, INK, ORANGE, PINK, PURPLE, RED, SKY, SLATE, WHITE, YELLOW,
                         tint)
from kit.pen import THIN

# The package's name is written 80 below the middle, so the photograph keeps to the top.
CARD = (250, 350)


@contextmanager
def photograph(pen, colour, tilt):
    """A snapshot with a sunburst; inside the block the origin is its centre."""
    with pen.at(125, 128, rotate=tilt):
        pen.box(-114, -116, 228, 232, WHITE, 8)
        with pen.clipped("M-102 -104H102V104H-102Z"):
            pen.box(-110, -110, 220, 220, tint(colour, 0.3), stroke=None)
            comic.sunburst(pen, 0, 0, 160, 50, tint(colour, 0.65), rays=10)
            yield
        pen.path("M-102 -104H102V104H-102Z", width=THIN)


@picture("meinan.png", *CARD)
def heart_throb(pen):
    with photograph(pen, PINK, -3):
        with pen.at(0, 8, 1.42):
            cast.bust(pen, "boy2", None)
            pen.path("M-33 0H33Q33 19 19 19Q5 19 3 6H-3Q-5 19 -19 19Q-33 19 -33 0Z", INK, width=THIN)
            pen.path("M-24 12l7 -7M12 12l7 -7", stroke=WHITE, width=THIN)
            pen.path("M-14 27Q2 29 17 23Q14 38 1 38Q-10 38 -14 27Z", WHITE, width=THIN)
            pen.path("M-26 35L44 26", stroke=GREEN, width=4)
            pen.path("M28 29q2 12 12 11q0 -10 -12 -11Z", GREEN, width=2)
            pen.oval(52, 24, 12, fill=RED, width=THIN)
            pen.path("M52 24q5 -2 3 4q-8 4 -9 -4q3 -9 12 -5", width=2)
        for x, y, radius in ((-80, -74, 17), (-82, 62, 12), (84, -30, 11)):
            comic.sparkle(pen, x, y, radius)


@picture("dujiaoshou.png", *CARD)
def pouting_professor(pen):
    """A unicorn with a doctorate, whose horn goes straight through his cap."""
    with photograph(pen, SKY, 3):
        pen.path("M-64 112Q-62 62 -20 60H20Q62 62 64 112Z", SLATE)
        for x, y, colour in ((-50, 44, PURPLE), (50, 44, PURPLE), (-56, 16, PINK), (56, 16, PINK),
                             (-50, -10, YELLOW), (50, -10, YELLOW)):
            pen.oval(x, y, 19, fill=colour, width=4)
        for flip in (False, True):
            with pen.at(flip=flip):
                pen.path("M36 -22Q58 -44 80 -36Q70 -10 44 -6Z", WHITE, width=4)
                pen.path("M0 92L24 81V103Z", RED, width=THIN)
        pen.path("M-44 0C-46 -56 46 -56 44 0L38 50H-38Z", WHITE)
        pen.oval(0, 52, 43, 29, tint(PINK, 0.55))
        pen.path("M-18 38v4M18 38v4", width=6)
        pen.path("M-14 60Q-10 47 0 53Q10 47 14 60Q10 75 0 74Q-10 75 -14 60Z", RED, width=THIN)
        pen.path("M-7 61h14", width=THIN)
        for x in (-20, 20):
            pen.oval(x, 4, 16, fill=tint(SKY, 0.7), width=4)
            pen.path(f"M{x - 10} 1h20M{x - 5} 2q5 11 10 0Z", INK, width=THIN)
        pen.path("M-36 -42V-22Q0 -32 36 -22V-42Z", SLATE, width=4)
        pen.polygon((-62, -48), (0, -64), (62, -48), (0, -34), fill=SLATE, width=4)
        pen.path("M-12 -48L0 -100L12 -48Q0 -42 -12 -48Z", YELLOW, width=4)
        pen.path("M-9 -58l16 -6M-5 -73l9 -4", stroke=ORANGE, width=THIN)
        pen.path("M-58 -48q-22 0 -26 26v16", stroke=RED)
        pen.text(70, -78, "嘟~", 30, BLUE, outline=WHITE, outline_width=6)


@picture("vrakko.png", 360, 400)
def vrakko(pen):
    """The three-eyed fur ball that candidates cry out to, on its cloud with their complaints. Its
    name is written 150 below the middle."""
    with pen.at(170, 178):
        pen.oval(0, -152, 52, 13, width=13)
        pen.oval(0, -152, 52, 13, stroke=YELLOW, width=6)
        fur = tint(PURPLE, 0.25)
        for flip in (False, True):
            with pen.at(flip=flip):
                pen.path("M40 -84Q72 -92 74 -128Q100 -92 70 -58Z", YELLOW)
        pen.limb((-80, 20), (-120, 4), (-134, -32), fill=fur, thickness=22)
        tufts = [(100 * math.sin(i * math.pi / 9), -100 * math.cos(i * math.pi / 9))
                 for i in range(19)]
        pen.path("M0 -100" + "".join(f"A22 22 0 0 1 {x:.0f} {y:.0f}" for x, y in tufts[1:]), fur)
        for x, y, radius in ((-44, -14, 21), (44, -14, 21), (0, -46, 25)):
            pen.oval(x, y, radius, fill=WHITE, width=4)
            pen.dot(x * 0.88, y + 4, 8)
            pen.dot(x * 0.88 + 3, y + 1, 2.5, WHITE)
        for x in (-68, 68):
            pen.dot(x, 22, 12, PINK)
        pen.path("M-38 20Q0 30 38 20Q32 64 0 64Q-32 64 -38 20Z", RED, width=4)
        pen.path("M-14 24v16h14v-15v15h14v-16Z", WHITE, width=THIN)
        pen.path("M-110 136C-160 136 -156 84 -112 92C-104 62 -60 68 -50 88C-30 72 20 72 36 90"
                 "C56 64 104 70 106 96C156 84 160 136 110 136Z", tint(SKY, 0.6))
        with pen.at(128, 8, rotate=14):
            pen.box(-42, -30, 84, 60, WHITE, 4, width=4)
            pen.path("M-40 -28L0 6L40 -28", width=THIN)
            pen.oval(0, 4, 8, fill=RED, width=2.5)
        pen.oval(102, 38, 16, fill=fur)
        comic.sparkle(pen, -132, -96, 18)
        comic.sparkle(pen, 142, -76, 13)
