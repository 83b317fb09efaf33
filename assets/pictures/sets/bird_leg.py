"""Question 33: name the bird from its leg. The candidate's retort is to bare his own.

The retort is shown on the blackboard, left of a line of white text and of the OK button.
"""

from kit import cast
from kit.catalogue import picture
from kit.palette import (BLUE, BROWN, GREEN, GREY, ORANGE, PAPER, PINK, RED, SAND, SKIN, SKY, WHITE,
                         YELLOW, shade, tint)
from kit.pen import THIN


@picture("birdfoot.png", 260, 284)
def specimen(pen):
    """A bird under a cloth. The top of the picture stays empty for the question's first line."""
    pen.box(52, 258, 156, 20, BROWN, 8)
    pen.limb((138, 150), (146, 196), (130, 248), fill=ORANGE, thickness=8)
    for toe in (((110, 248), (84, 255)), ((118, 256), (108, 266)), ((146, 250), (162, 256))):
        pen.limb((130, 246), *toe, fill=ORANGE, thickness=6)
    pen.path("M130 247L133 238", stroke=ORANGE, width=8)
    pen.path("M84 251l-13 8l14 1ZM105 263l-7 11l13 -4ZM163 252l11 8l-13 1Z", WHITE, width=2.5)
    pen.oval(146, 194, 9, 9, ORANGE, width=4)
    pen.path("M138 212l7 2M135 222l7 2M132 232l7 2", width=2)
    pen.path("M116 146Q116 172 128 168Q134 182 142 170Q158 176 158 146Z", WHITE, width=4)
    for turn, colour in ((-50, BLUE), (-24, YELLOW), (2, GREEN)):
        with pen.at(190, 116, rotate=turn):
            pen.path("M0 0Q44 -20 62 0Q44 18 0 0Z", colour, width=4)
    pen.path("M78 82L42 98L78 108Z", ORANGE, width=4)
    pen.path("M62 152Q76 130 74 106C66 54 126 48 138 82Q196 76 198 116Q198 134 208 150"
             "Q190 164 172 152Q152 164 134 153Q114 164 98 153Q80 164 62 152Z", RED)
    pen.path("M92 124l-5 24M178 118l4 28", stroke=shade(RED), width=THIN)
    pen.text(148, 120, "?", 58, WHITE)
    pen.oval(99, 90, 12, 12, WHITE, width=THIN)
    pen.dot(96, 93, 5)
    with pen.at(214, 208, rotate=35):
        pen.path("M0 22C-18 6 -8 -18 0 -26C10 -16 16 6 0 22Z", WHITE, width=THIN)
        pen.path("M0 -12V32", width=2.5)


def stool(pen):
    for top, bottom in ((182, 172), (252, 262)):
        pen.limb((top, 356), (bottom, 428), fill=BROWN, thickness=7)
    pen.limb((180, 398), (254, 398), fill=BROWN, thickness=4)
    pen.box(162, 342, 110, 17, tint(BROWN, 0.25), 7)


def bare_leg(pen, rolled):
    """A leg with its foot on the stool and the trousers rolled up by `rolled`, 0 to 1."""
    pen.path("M186 222Q172 272 194 312Q186 342 202 341H254Q272 338 264 324Q256 318 246 322"
             "Q224 318 220 304L226 222Z", SKIN)
    pen.path("M246 331v9M255 330v10", width=2.5)
    cuff = 306 - 74 * rolled
    for x, y, flip in ((188, 262, True), (219, 256, False), (192, 284, True), (218, 278, False),
                       (204, 268, False), (204, 292, True), (216, 298, False)):
        if y > cuff:
            with pen.at(x, y, flip=flip):
                pen.path("M0 0q10 2 13 -4q-3 -4 -4 1q2 6 9 4", width=2)
    pen.path(f"M84 244L196 194Q232 188 232 224V{cuff}H178V248L108 290Z", BLUE)
    pen.box(173, cuff - 8, 64, 18, SKY, 7, width=4)
    return cuff


@picture("lufoot01.png", 570, 470, rolled=0, mood="stern")
@picture("lufoot02.png", 570, 470, rolled=0.25, mood="stern")
@picture("lufoot03.png", 570, 470, rolled=0.5, mood="stern")
@picture("lufoot04.png", 570, 470, rolled=0.8, mood="furious")
@picture("lufoot05.png", 570, 470, rolled=1, mood="furious")
def retort(pen, rolled, mood):
    with pen.at(0, 14):
        # Dark outlines would be lost on the blackboard, so he stands on a sheet pinned to it.
        pen.polygon((10, 16), (296, 12), (299, 450), (8, 452), fill=PAPER)
        for x in (30, 276):
            pen.oval(x, 30, 9, 9, RED, width=THIN)
        pen.oval(150, 432, 124, 10, SAND, stroke=None)
        if rolled == 1:
            pen.star(210, 284, 84, YELLOW, points=11, inner=0.7, stroke=None)
        stool(pen)
        pen.limb((92, 268), (84, 340), (76, 404), fill=BLUE, thickness=38)
        pen.path("M52 412Q76 404 96 412Q122 416 120 432H50Z", WHITE)
        cuff = bare_leg(pen, rolled)
        shoulder = (140 - 22 * rolled, 184 - 14 * rolled)
        x, y = shoulder
        pen.limb((x - 26, y), (x - 76, y + 30), (62, 252), fill=SKIN, thickness=15)
        pen.path(f"M62 268Q{x - 62} {y + 10} {x - 26} {y - 22}L{x + 24} {y - 12}"
                 f"Q{x + 22} {y + 40} 128 274Q92 286 62 268Z", cast.SHIRTS["boy1"])
        pen.limb(shoulder, (x + 14, (y + cuff) / 2 + 8), (174, cuff), fill=SKIN, thickness=15)
        pen.oval(178, cuff, 12, 11, SKIN, width=4)
        pen.limb((x - 2, y + 2), (x + 3, y + 16), fill=cast.SHIRTS["boy1"], thickness=26)
        with pen.at(x + 4, y - 62, 1.1, rotate=14 - 18 * rolled):
            cast.head(pen, "boy1", mood)
        if mood == "furious":
            with pen.at(208, 80, 0.6 + 0.6 * rolled, rotate=15):
                pen.path("M-14 -5q9 0 9 -9M14 -5q-9 0 -9 -9M-14 5q9 0 9 9M14 5q-9 0 -9 9",
                         stroke=RED)


@picture("finger.png", 190, 164)
def pointing_hand(pen):
    """Points down at the bared leg."""
    pen.star(97, 82, 80, YELLOW, points=12, inner=0.78, stroke=ORANGE, width=4)
    with pen.at(102, 78, rotate=-40):
        pen.path("M40 -22Q20 -34 -6 -28H-72Q-84 -18 -72 -8H-18L-16 30Q14 42 40 22Z", SKIN)
        for y, reach in ((-8, -30), (6, -27), (20, -21)):
            pen.box(reach, y, 32, 14, SKIN, 7, width=4)
        pen.path("M24 -14Q8 -16 -10 -10Q-18 2 -4 4L14 6", SKIN, width=4)
        pen.path("M-72 -23h10v7h-10Z", tint(PINK), stroke=GREY, width=1.5)
        pen.box(46, -28, 26, 56, cast.SHIRTS["boy1"], 5)
        pen.box(36, -30, 14, 60, WHITE, 5, width=4)
