"""The keys and slots of the pick-and-confirm questions, and the two picture puzzles among them."""

from kit.catalogue import picture
from kit.palette import (BLUE, GREEN, INK, LIME, PINK, RED, SKY, SLATE, WHITE, YELLOW,
                         shade, tint)
from kit.pen import THIN
from kit.widgets import button


@picture("jian1.png", 86, 80, pressed=False)
@picture("shiju2.png", 86, 80, pressed=True)
def character_key(pen, pressed):
    with button(pen, YELLOW if pressed else tint(SKY, 0.45), pressed, depth=5, radius=18):
        pass


@picture("jian2.png", 72, 66)
def copybook_square(pen):
    pen.box(3, 3, 66, 60, WHITE, 6, stroke=RED, width=4)
    pen.path("M36 8V58M8 33H64", stroke=tint(PINK, 0.3), width=2, dash="4 5")


@picture("fang.png", 80, 80)
def digit_square(pen):
    pen.box(4, 4, 72, 72, tint(YELLOW, 0.55), 12)


# Each of these still reads as a digit when it is turned over.
_SIX = "M7 -19Q-10 -16 -10 7C-10 24 11 24 11 8C11 -5 -6 -6 -10 6"
_ROAD_PAINT = {
    "0": ("M0 -20C14 -20 14 20 0 20C-14 20 -14 -20 0 -20Z", 0),
    "1": ("M0 -20V20", 0),
    "6": (_SIX, 0),
    "8": ("M0 0C-14 -4 -12 -20 0 -20C12 -20 14 -4 0 0C-14 4 -12 20 0 20C12 20 14 4 0 0Z", 0),
    "9": (_SIX, 180),
}
PLACES = range(86, 92)
TAKEN_PLACE = 87
PLACE_WIDTH = 92


def car(pen):
    """Seen from above, its nose pointing up."""
    for x in (-38, 26):
        for y in (-50, 26):
            pen.box(x, y, 12, 28, INK, 4, width=2)
    pen.box(-39, -24, 78, 8, RED, 4, width=THIN)
    pen.box(-32, -72, 64, 144, RED, 24)
    pen.path("M-25 -30Q0 -42 25 -30L20 -8H-20ZM-19 36H19L23 52Q0 59 -23 52Z", SKY, width=THIN)
    pen.box(-20, -8, 40, 44, tint(RED, 0.25), 4, width=THIN)
    pen.path("M-10 -16l8 -13M0 -16l5 -8", stroke=WHITE, width=THIN)
    pen.path("M-8 -58v13M8 -58v13", stroke=shade(RED), width=THIN)
    for x in (-19, 19):
        pen.oval(x, -62, 7, 6, YELLOW, width=THIN)


@picture("che.png", 604, 350)
def car_park(pen):
    pen.box(5, 8, 594, 300, tint(SLATE, 0.12), 20)
    pen.line((110, 56), (580, 56), stroke=YELLOW, dash="30 24")
    pen.box(26, 28, 56, 56, BLUE, 10, width=4)
    pen.text(54, 55, "停", 38, WHITE)
    # The numbers are painted for the drivers, who come in from the top.
    with pen.at(pen.width / 2, 196, rotate=180):
        left = -PLACE_WIDTH * len(PLACES) / 2
        pen.line((left, -86), (-left, -86), stroke=WHITE)
        for index in range(len(PLACES) + 1):
            x = left + index * PLACE_WIDTH
            pen.line((x, -86), (x, 88), stroke=WHITE)
        for index, number in enumerate(PLACES):
            with pen.at(left + (index + 0.5) * PLACE_WIDTH, 0):
                if number == TAKEN_PLACE:
                    with pen.at(0, 6):
                        car(pen)
                    continue
                for x, digit in zip((-16, 16), str(number)):
                    outline, turn = _ROAD_PAINT[digit]
                    with pen.at(x, 0, rotate=turn):
                        pen.path(outline, stroke=WHITE, width=6)
    pen.box(5, 300, 594, 32, LIME, 14)
    for x in (60, 210, 400, 545):
        pen.path(f"M{x - 30} 330q-10 -20 10 -22q6 -18 22 -10q18 -6 20 12q16 4 8 20Z", GREEN, width=4)
        pen.dot(x - 8, 316, 4, PINK)
        pen.dot(x + 12, 313, 4, YELLOW)


# No plus sign ends a line, so the ones on either side of a break are an eleven:
# 1 + 1 + 1 + 11 + 1 + 1 + 11 + 1 + 1 + 1 = 30.
SUM_LINES = ("1+1+1+1", "1+1+1+1", "1+1+1+1=?")


@picture("jisuan.png", 560, 310)
def sum_of_ones(pen):
    """The game tints this picture black, so it is all line and no fill."""
    pen.box(6, 22, 548, 280, radius=18)
    for x in range(50, 520, 46):
        pen.path(f"M{x} 38c-14 -6 -12 -32 2 -32q8 2 8 14", width=4)
    for row, line in enumerate(SUM_LINES):
        for column, sign in enumerate(line):
            pen.text(64 + 54 * column, 92 + 78 * row, sign, 72)
    with pen.at(490, 130, rotate=24):
        pen.path("M-11 -52h22v78l-11 24l-11 -24ZM-11 -38h22M-11 26h22M0 -38v64", width=THIN)
        pen.path("M-4 41h8l-4 9Z", INK, width=THIN)
