"""The registration's stationery: the form, its keys, the die, the coin and the admission card."""

import math

from kit import comic
from kit.catalogue import picture
from kit.palette import (BLUE, GREY, INK, LIME, ORANGE, PAPER, PINK, RED, SAND, SKY, SLATE, WHITE,
                         YELLOW, mix, shade, tint)
from kit.pen import THIN
from kit.widgets import button, close_cross


@picture("zhi.png", 640, 1060)
def form(pen):
    """A sheet torn from a pad and taped up, with a dog's ear."""
    pen.path("M12 40H638V948L568 1020H12Z", INK, stroke=None, opacity=0.2)
    pen.polygon((6, 30), (633, 30), (633, 940), (563, 1010), (6, 1010), fill=WHITE)
    for y in range(210, 990, 58):
        pen.line((30, y), (610 if y < 930 else 550, y), stroke=tint(SKY, 0.6), width=2)
    pen.polygon((633, 940), (566, 944), (563, 1010), fill=PAPER, width=4)
    pen.text(320, 56, "考 生 登 记 表", 22, tint(RED, 0.25))
    pen.line((110, 76), (530, 76), stroke=tint(RED, 0.5), width=2, dash="10 8")
    for x, turn in ((66, -14), (574, 12)):
        with pen.at(x, 34, rotate=turn):
            pen.path("M-52 -17H52l-5 8l5 9l-5 8l5 9H-52l5 -9l-5 -8l5 -9Z", YELLOW, width=THIN)
    with pen.at(478, 950, rotate=-14):
        pen.box(-62, -22, 124, 44, radius=6, stroke=tint(RED, 0.45), width=THIN)
        pen.text(0, 0, "概不退款", 26, tint(RED, 0.45))


@picture("money.png", 140, 60)
def coin(pen):
    """The balance is centred just right of this picture's middle, so the coin keeps to the left."""
    with pen.at(40, 33):
        pen.oval(0, 0, 24, fill=YELLOW, width=4)
        pen.oval(0, 0, 17, stroke=ORANGE, width=THIN)
        pen.box(-6, -6, 12, 12, WHITE, 1, width=THIN)
    comic.sparkle(pen, 60, 12, 10, WHITE)


@picture("anjian1.png", 260, 116, pressed=False)
@picture("dianji.png", 260, 116, pressed=True)
def exam_key(pen, pressed):
    with button(pen, LIME, pressed, depth=22):
        pass


@picture("anjian2.png", 190, 84)
def undo_key(pen):
    """It has an eye on the finger already."""
    with button(pen, PINK, pressed=False):
        pen.text(32, 0, "撤销", 36)
        for x in (-56, -30):
            pen.oval(x, -4, 11, 13, WHITE, width=THIN)
            pen.dot(x + 4, -8, 4.5)
        pen.path("M-52 20q4 -6 9 -1t9 -1", width=THIN)


@picture("xiaoanniu1.png", 172, 78, caption="去考试", colour=LIME, pressed=False)
@picture("xiaoanniu2.png", 172, 78, caption="去考试", colour=LIME, pressed=True)
@picture("xiaoanniu3.png", 172, 78, caption="提建议", colour=SKY, pressed=False)
@picture("xiaoanniu4.png", 172, 78, caption="提建议", colour=SKY, pressed=True)
def small_key(pen, caption, colour, pressed):
    with button(pen, colour, pressed):
        pen.text(0, 0, caption, 36)


picture("btn_X.png", 56, 56)(close_cross)


DIAGONAL, CORNERS = [(-1, 1), (1, -1)], [(-1, -1), (-1, 1), (1, -1), (1, 1)]
PIPS = {1: [(0, 0)], 2: DIAGONAL, 3: DIAGONAL + [(0, 0)], 4: CORNERS, 5: CORNERS + [(0, 0)],
        6: CORNERS + [(-1, 0), (1, 0)]}


def die(pen, face):
    """The one and the four are red, as on a Chinese die."""
    pen.box(-38, -38, 76, 76, SAND, 16, stroke=None)
    pen.box(-38, -38, 71, 70, WHITE, 16, stroke=None)
    pen.box(-38, -38, 76, 76, radius=16)
    for x, y in PIPS[face]:
        pen.dot(x * 18 - 1, y * 19 - 1, 14 if face == 1 else 7.5,
                RED if face in (1, 4) else shade(BLUE, 0.35))


def resting_die(pen, face):
    with pen.at(60, 60, rotate=8):
        die(pen, face)


def rolling_die(pen, face, turn):
    with pen.at(60, 60 - 5 * math.sin(math.radians(2 * turn)), rotate=turn):
        pen.path("M-24 -46Q0 -57 24 -46M24 46Q0 57 -24 46", stroke=SLATE, width=THIN)
        with pen.at(scale=0.92):
            die(pen, face)


for _face in PIPS:
    picture(f"{_face}.png", 120, 120, face=_face)(resting_die)
for _frame, _face in enumerate((3, 5, 1, 6, 2, 4, 5), start=1):
    picture(f"{_frame:02d}.png", 120, 120, face=_face, turn=_frame * 360 / 7 - 20)(rolling_die)


@picture("yicun.png", 420, 320, colour=SKY, sex="男", photo_x=229)
@picture("yicun1.png", 420, 320, colour=PINK, sex="女", photo_x=231)
def admission_card(pen, colour, sex, photo_x):
    """The game pastes the portrait into the window, centred at (photo_x, 177)."""
    pen.box(6, 10, 408, 298, tint(colour, 0.6), 24)
    pen.path("M6 82V34Q6 10 30 10H390Q414 10 414 34V82Z", colour)
    pen.text(210, 46, "准 考 证", 48)
    for x in (56, 364):
        pen.star(x, 47, 20, YELLOW, width=THIN)
    pen.box(photo_x - 72, 96, 144, 158, WHITE, 4, width=4)
    pen.box(photo_x - 62, 106, 124, 135, mix(colour, BLUE, 0.3), 2, stroke=None)
    for y, label, value in ((122, "性别", sex), (176, "考场", "1"), (230, "座位", "250")):
        pen.text(20, y, label, 27, anchor="start")
        pen.text(113, y, value, 30, shade(BLUE))
        pen.line((84, y + 19), (142, y + 19), width=2)
    pen.text(210, 281, "照片与本人不符  概不负责", 23, SLATE)
    with pen.at(354, 196, rotate=-16):
        pen.oval(0, 0, 46, stroke=RED, width=4)
        pen.star(0, -20, 13, RED, stroke=None)
        pen.text(0, 12, "凑合", 32, RED)


@picture("duihuakuang.png", 664, 166)
def notice(pen):
    pen.box(6, 6, 652, 152, tint(YELLOW, 0.6), 26)
    pen.box(17, 17, 630, 130, radius=18, stroke=mix(YELLOW, GREY, 0.4), width=2, dash="9 8")
