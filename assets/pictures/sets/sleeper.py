"""The roommate who will not get up, the four tools, and what each of them does to him."""

from kit import cast, comic, figures
from kit.catalogue import picture
from kit.palette import (BLUE, BROWN, GREY, HAIR, INK, LIME, ORANGE, PINK, PURPLE, RED, SKIN, SKY,
                         SLATE, WHITE, YELLOW, shade, tint)
from kit.pen import THIN

BED = (400, 520)
HEAD = (0, -58)  # from the picture's centre; the "Z" marks rise from just above it
FROST = tint(SKY, 0.35)


def bedstead(pen):
    pen.box(-116, -134, 232, 90, BROWN, 30)
    pen.box(-108, -110, 216, 326, WHITE, 16)
    pen.path("M-84 -100Q0 -114 84 -100Q94 -56 84 -12Q0 -2 -84 -12Q-94 -56 -84 -100Z",
             tint(YELLOW, 0.55), width=4)


def quilt(pen, colour=LIME, skin=SKIN):
    pen.path("M-112 0Q0 -30 112 0Q122 90 114 172Q0 186 -114 172Q-122 90 -112 0Z", colour)
    pen.path("M-112 0Q0 -30 112 0L115 28Q0 0 -115 28Z", tint(colour, 0.7), width=4)
    for x, y in ((-72, 62), (6, 52), (76, 72), (-30, 108), (44, 126), (-80, 142)):
        pen.star(x, y, 15, tint(colour, 0.7), stroke=None)
    for x, lean in ((-34, -18), (36, 14)):
        with pen.at(x, 186, rotate=lean):
            for toe, size in ((-12, 7), (0, 5.5), (10, 5)):
                pen.oval(toe, -30, size, fill=skin, width=THIN)
            pen.path("M-17 -20Q0 -32 16 -20Q18 4 10 20Q0 28 -10 20Q-18 4 -17 -20Z", skin, width=4)
    pen.box(-120, 204, 240, 34, BROWN, 12)


@picture("people.png", *BED)
def sleeper(pen):
    with pen.at(200, 260):
        bedstead(pen)
        with pen.at(*HEAD, 1.1, -10):
            cast.head(pen, "boy1", "asleep")
            pen.path("M-3 17Q-24 6 -38 16Q-46 32 -30 37Q-14 38 -3 17Z", tint(SKY), width=2.5)
            pen.path("M-33 22q2 -4 7 -4", stroke=WHITE, width=THIN)
        # The snore's cloud marks out where taps count.
        pen.path("M12 -136C-6 -134 -8 -158 2 -164C-10 -180 0 -198 10 -200C-2 -226 18 -246 34 -240"
                 "C46 -258 74 -254 80 -238C102 -236 104 -210 94 -200C104 -184 94 -166 80 -166"
                 "C80 -146 62 -138 50 -144C44 -130 22 -128 12 -136Z",
                 WHITE, stroke=BLUE, width=THIN)
        quilt(pen)
        for x in (-58, 58):
            pen.oval(x, -8, 13, 11, SKIN, width=4)


@picture("diansi.png", *BED)
def electrified(pen):
    with pen.at(200, 260):
        bedstead(pen)
        pen.star(0, -50, 132, YELLOW, points=12, inner=0.68)
        # The shock shows his bones, as it does in every cartoon.
        for side in (-1, 1):
            figures.arm(pen, (side * 40, 0), (side * 84, -14), (side * 104, -62), sleeve=BLUE,
                        skin=WHITE, thickness=19)
            pen.path(f"M{side * 58} -2L{side * 80} -11M{side * 90} -23L{side * 99} -44",
                     stroke=WHITE, width=6)
        with pen.at(*HEAD, 1.1):
            pen.star(0, -14, 78, HAIR, points=13, inner=0.62)
            cast.skull(pen, BLUE)
            pen.path("M-17 19C-44 10 -40 -36 0 -36C40 -36 44 10 17 19V35Q0 40 -17 35Z", WHITE,
                     width=THIN)
            for x, radius in ((-14, 11), (14, 9)):
                pen.dot(x, -6, radius)
                pen.star(x, -6, radius - 3, YELLOW, stroke=None)
            pen.path("M0 7l-4 8h8Z", INK, width=2)
            pen.path("M-9 23v12M0 23v13M9 23v12M-16 29h32", width=2)
        quilt(pen)
        for x, y, size in ((-70, 120, 22), (10, 60, 16), (80, 60, 18)):
            pen.star(x, y, size, SLATE, points=8, inner=0.65, stroke=None)
        for x, y, lean in ((-140, 10, 50), (144, 0, -70), (-50, 80, 10), (60, 110, -20)):
            comic.bolt(pen, x, y, YELLOW, 1.5, lean)


@picture("chuisi.png", *BED)
def hammered(pen):
    with pen.at(200, 260):
        bedstead(pen)
        with pen.at(*HEAD, 1.1, 6):
            cast.head(pen, "boy1", "battered")
        quilt(pen)
        pen.oval(0, -108, 92, 20, stroke=ORANGE, width=THIN, dash="12 10")
        for x, y in ((-88, -102), (48, -90), (88, -116)):
            pen.star(x, y, 17, YELLOW, width=THIN)
        with pen.at(-62, -168, 1.15, 62):
            hammer_shape(pen)


@picture("paisi.png", *BED)
def flattened_by_the_clock(pen):
    with pen.at(200, 260):
        bedstead(pen)
        pen.star(0, -96, 104, tint(ORANGE, 0.3), points=10, inner=0.62, width=4)
        quilt(pen)
        for side in (-1, 1):
            figures.arm(pen, (side * 60, -8), (side * 104, -16), (side * 132, -44), thickness=16)
        pen.oval(0, -36, 78, 30, SKIN)
        pen.polygon((-78, -40), (-92, -62), (-66, -60), (-62, -78), (0, -70), (62, -78), (66, -60),
                    (92, -62), (78, -40), (48, -56), (-48, -56), fill=HAIR, width=4)
        pen.path("M-32 -46l17 17M-15 -46l-17 17M32 -46l-17 17M15 -46l17 17", width=4)
        pen.path("M-4 -19v14q10 12 20 0v-14", PINK, width=THIN)
        pen.path("M-26 -19h52", width=4)
        with pen.at(-10, -118, 1.1, -14):
            clock_shape(pen)
            pen.path("M10 -32l-8 14l10 6l-8 14", width=2.5)
        pen.path("M-70 -130c-26 8 -30 -22 -14 -20s-6 26 -22 6s14 -24 4 -6s-22 0 -20 -14",
                 width=THIN)


@picture("dongsi.png", *BED)
def frozen(pen):
    with pen.at(200, 260):
        bedstead(pen)
        quilt(pen, SKY, FROST)
        pen.box(-82, -130, 164, 142, FROST, 14)
        with pen.at(*HEAD, 1.1):
            cast.head(pen, "boy1", "shocked")
        pen.box(-82, -130, 164, 142, SKY, 14, opacity=0.35)
        pen.path("M-68 -84l30 -32M-68 -62l18 -19M48 -4l20 -22", stroke=WHITE, width=6)
        for x, length in ((-104, 26), (-70, 44), (-36, 30), (4, 52), (40, 32), (72, 42), (102, 26)):
            pen.polygon((x - 10, 14), (x, 14 + length), (x + 10, 14), fill=WHITE, width=THIN)
        with pen.at(-42, -166, 0.95, 164):
            pail(pen)
        for x, y in ((-142, -60), (142, -70), (150, 20), (-148, 40)):
            for turn in (0, 60, 120):
                with pen.at(x, y, rotate=turn):
                    pen.path("M0 -15v30M-4 -13l4 5l4 -5M-4 13l4 -5l4 5", stroke=BLUE, width=THIN)


@picture("electricity.png", 112, 124)
def live_wire(pen):
    pen.limb((56, 88), (58, 108), (36, 114), (24, 100), (12, 110), fill=SLATE, thickness=5)
    for x in (41, 62):
        pen.box(x, 28, 9, 28, GREY, 3, width=THIN)
    pen.path("M30 52H82V66Q82 88 64 92H48Q30 88 30 66Z", PURPLE)
    pen.path("M40 64v8", stroke=WHITE, width=4)
    comic.bolt(pen, 18, 34, YELLOW, 1.05, -35)
    comic.bolt(pen, 90, 30, YELLOW, 1.05, 12)
    pen.star(56, 15, 13, YELLOW, points=6, inner=0.45, width=2.5)


def hammer_shape(pen):
    pen.box(-8, -24, 16, 80, tint(BROWN, 0.3), 6, width=4)
    pen.box(-10, 22, 20, 36, RED, 7, width=4)
    pen.box(-32, -48, 64, 32, GREY, 4)
    for x in (-40, 28):
        pen.box(x, -52, 12, 40, SLATE, 4, width=4)
    pen.path("M-18 -39h22", stroke=WHITE, width=4)


@picture("hammer.png", 112, 128)
def hammer(pen):
    with pen.at(53, 68, rotate=20):
        hammer_shape(pen)


def clock_shape(pen):
    for flip in (False, True):
        with pen.at(flip=flip):
            pen.path("M22 32l12 16", width=7)
            with pen.at(rotate=34):
                pen.path("M-18 -42Q-18 -60 0 -60Q18 -60 18 -42Z", YELLOW, width=4)
    pen.path("M0 -40v-10M-6 -51h12", width=4)
    pen.oval(0, 0, 41, fill=RED)
    pen.oval(0, 0, 30, fill=WHITE, width=THIN)
    pen.path("M0 -25v3M0 25v-3M25 0h-3M-25 0h3", width=THIN)
    pen.path("M0 -17V0L-11 10", width=4)


@picture("clock.png", 108, 118)
def clock(pen):
    with pen.at(54, 64):
        clock_shape(pen)


def pail(pen):
    pen.path("M-44 -22L-33 44Q0 56 33 44L44 -22Q0 -8 -44 -22Z", BLUE)
    pen.path("M-39 6Q0 20 39 6", stroke=shade(BLUE), width=THIN)
    pen.path("M-28 20l3 18", stroke=WHITE, width=4)


@picture("bucket.png", 108, 124)
def bucket_of_ice(pen):
    with pen.at(54, 68):
        pen.path("M-44 -22C-46 -76 46 -76 44 -22", width=4)
        pen.oval(0, -22, 44, 12, SKY, width=4)
        for x, y, lean in ((2, -36, 30), (-20, -26, -15), (20, -24, 12)):
            with pen.at(x, y, rotate=lean):
                pen.box(-11, -11, 22, 22, tint(SKY, 0.7), 4, width=THIN)
        pail(pen)


@picture("z.png", 42, 34)
def snore(pen):
    """No taller than this, or the smallest mark would sink out of the area that counts taps."""
    pen.path("M3 2H39V10L19 23H39V32H3V24L23 11H3Z", BLUE, width=THIN)
