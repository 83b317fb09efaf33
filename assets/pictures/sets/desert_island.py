"""Question 26: a castaway too hungry to notice the fish that leaps behind him."""

from kit import cast, props
from kit.catalogue import picture
from kit.palette import (BLUE, BROWN, GREEN, INK, LIME, ORANGE, RED, SAND, SKIN, SKY, WHITE, YELLOW,
                         shade, tint)
from kit.pen import THIN


def _sea(pen):
    pen.star(530, 84, 44, ORANGE, points=11, inner=0.72, width=THIN)
    pen.oval(530, 84, 25, 25, YELLOW, width=THIN)
    pen.path("M24 116" + "q22 16 45 0" * 12 + "C604 190 586 284 500 298Q290 314 90 298"
             "C0 284 -14 190 24 116Z", SKY)
    for x, y in ((470, 160), (505, 215), (455, 262), (30, 170), (330, 160)):
        props.wavelet(pen, x + 2, y, colour=BLUE)
    # The splash lies under the fish, which is a picture of its own.
    pen.path("M386 132Q384 108 368 98Q392 98 400 112Q402 92 414 82Q424 94 424 112Q436 96 458 98"
             "Q440 110 440 132Q412 142 386 132Z", WHITE, width=THIN)
    cast.drop(pen, 358, 82, 0.8)
    cast.drop(pen, 466, 80, 0.7)


def _palm(pen):
    pen.limb((108, 232), (96, 150), (116, 66), fill=BROWN, thickness=20)
    for x, y in ((102, 205), (96, 170), (97, 135), (104, 102)):
        pen.path(f"M{x - 9} {y}q9 6 18 0", width=THIN)
    for flip in (False, True):
        for turn, colour in ((28, GREEN), (-12, LIME)):
            with pen.at(116, 58, rotate=-turn if flip else turn, flip=flip):
                pen.path("M0 0Q44 -52 96 4L74 -4L68 6L50 -6L42 5L26 -4Z", colour, width=4)


def _castaway(pen):
    for side in (-1, 1):
        pen.limb((side * 14, 100), (side * 44, 106), (side * 66, 112), fill=SKIN, thickness=15)
        pen.oval(side * 72, 102, 10, 16, SKIN, width=4)
    pen.path("M-34 88H34L42 112L30 108L24 117L0 110L-24 117L-30 108L-42 112Z", BLUE, width=4)
    pen.path("M-24 38H24L35 92L23 84L13 96L1 85L-11 96L-22 85L-35 93Z", cast.SHIRTS["boy1"], width=4)
    for side in (-1, 1):
        pen.limb((side * 26, 48), (side * 50, 66), (side * 70, 48), fill=SKIN, thickness=12)
    pen.path("M-72 50L-78 6M-88 -12l2 14q8 8 15 -2l-2 -14M-78 6l-3 -19", width=4)
    pen.path("M72 50L78 14", width=5)
    pen.path("M77 18L83 -18Q98 2 89 20Z", WHITE, width=THIN)
    for side in (-1, 1):
        pen.oval(side * 72, 45, 10, 10, SKIN, width=4)
    cast.head(pen, "boy1", "crying")


@picture("beach.png", 590, 312)
def island(pen):
    _sea(pen)
    pen.path("M44 258C70 176 370 170 420 256Q240 304 44 258Z", SAND)
    _palm(pen)
    with pen.at(238, 150, 0.92):
        _castaway(pen)
    pen.star(358, 244, 17, RED, width=THIN)
    for x, y in ((84, 250), (132, 258), (146, 222), (326, 222)):
        pen.path(f"M{x} {y}h9", stroke=shade(SAND, 0.3), width=THIN)


@picture("fish.png", 120, 90)
def fish(pen):
    with pen.at(58, 45, rotate=22):
        pen.path("M28 0Q42 -22 56 -22Q48 0 56 20Q40 20 28 0Z", RED, width=4)
        pen.path("M-18 -22Q0 -44 20 -32L16 -14Z", RED, width=4)
        pen.path("M-52 2C-36 -34 18 -32 36 0C18 30 -34 34 -52 2Z", ORANGE, width=4)
        pen.path("M6 -14q7 6 0 12q7 6 0 12M17 -8q6 6 0 12", stroke=tint(YELLOW, 0.3), width=THIN)
        pen.path("M-14 6Q2 6 0 20Q-12 20 -14 6Z", RED, width=THIN)
        pen.oval(-28, -7, 9, 9, WHITE, width=THIN)
        pen.dot(-30, -6, 4, INK)
        pen.path("M-46 8q9 7 17 1", width=THIN)
