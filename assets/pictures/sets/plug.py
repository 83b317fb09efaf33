"""Wife and mother in a pool that has a plug.

The women stand behind the pool's picture and are shown at 0.7 of their size, centred on their
faces: hence the empty upper part of their pictures.
"""

from contextlib import contextmanager

from kit import cast, comic, figures, props
from kit.catalogue import picture
from kit.palette import (BLUE, GREEN, GREY, INK, ORANGE, PINK, PURPLE, RED, SKY, SLATE, WHITE,
                         YELLOW, mix, shade, tint)
from kit.pen import THIN

WATER = mix(SKY, BLUE, 0.35)


def fish(pen, x, y, colour, rotate=0, flip=False):
    with pen.at(x, y, rotate=rotate, flip=flip):
        pen.path("M14 0L32 -12V12Z", colour, width=THIN)
        pen.oval(0, 0, 21, 13, colour, width=THIN)
        pen.dot(-10, -3, 2.5)


@picture("shui.png", 600, 300)
def pool(pen):
    with pen.at(300, 150):
        basin = "H270V52Q270 82 240 82H-240Q-270 82 -270 52Z"
        pen.path("M-270 -68" + "q15 14 30 0" * 18 + basin, WATER)
        pen.path("M-276 -84V52Q-276 84 -240 84H240Q276 84 276 52V-84", width=15)
        pen.path("M-276 -84V52Q-276 84 -240 84H240Q276 84 276 52V-84", stroke=WHITE, width=7)
        for x, y in ((-236, -30), (-130, -36), (-20, -26), (86, -36), (190, -28), (-60, 52)):
            props.wavelet(pen, x, y)
        for x in (-236, -214):
            pen.path(f"M{x} 74q-12 -14 0 -28t0 -28", stroke=GREEN, width=7)
        fish(pen, -130, 30, ORANGE, flip=True)
        fish(pen, 50, 34, YELLOW, flip=True)
        # The hole lies under the plug.
        pen.text(156, 58, "排水口", 24, WHITE)
        pen.oval(230, 63, 28, 13, GREY, width=THIN)
        pen.oval(230, 63, 21, 8, INK, stroke=None)
        for x, y, radius in ((254, 30, 4), (248, 12, 5), (256, -8, 6)):
            pen.oval(x, y, radius, stroke=WHITE, width=2)
        comic.say(pen, -244, -119, "老公！", 24, (-180, -122), RED)
        comic.say(pen, 240, -119, "儿啊！", 24, (172, -122), RED)


@contextmanager
def wading(pen, dress, shoes):
    """Her dripping body and waving arms; the block draws her head."""
    with pen.at(pen.width / 2, pen.height / 2):
        pen.oval(0, 238, 84, 12, SKY, stroke=None)
        for side in (-1, 1):
            figures.leg(pen, (side * 18, 170), (side * 14, 200), (side * 22, 226), shoe=shoes,
                        thickness=16, flip=side < 0)
            figures.arm(pen, (side * 22, 68), (side * 70, 56), (side * 88, 0), thickness=15)
            cast.drop(pen, side * 74, 100)
        pen.path("M-26 50H26L34 104L58 180Q0 196 -58 180L-34 104Z", dress, width=6)
        pen.path("M-33 106Q0 114 33 106", stroke=shade(dress, 0.3), width=8)
        yield


@picture("qi.png", 220, 504)
def wife(pen):
    with wading(pen, PINK, RED):
        pen.star(18, 150, 21, ORANGE, width=THIN)
        with pen.at(0, 4):
            cast.head(pen, "girl1", "shocked")


@picture("mu.png", 220, 504)
def mother(pen):
    with wading(pen, PURPLE, SLATE):
        for x, y in ((-12, 84), (14, 78), (-24, 140), (4, 130), (30, 150), (-4, 166), (-38, 170)):
            pen.star(x, y, 8, WHITE, inner=0.6, stroke=None)
        fish(pen, 72, 228, YELLOW, rotate=-20)
        with pen.at(0, 6):
            silver = tint(GREY, 0.5)
            pen.oval(0, -56, 22, 17, silver)
            pen.path("M-34 -66L32 -52", stroke=RED, width=5)
            cast.skull(pen)
            pen.path("M-45 6C-58 -62 58 -62 45 6Q30 -10 0 -30Q-30 -10 -45 6Z", silver)
            cast.face(pen, "shocked")
            pen.path("M-18 22q-4 6 -2 12M18 22q4 6 2 12M-9 -15h18", width=2.5)
            for x in (-46, 46):
                pen.oval(x, 23, 5, fill=GREEN, width=2.5)


@picture("saizi.png", 44, 40)
def plug(pen):
    pen.path("M3 19L9 34Q22 41 35 34L41 19Z", RED, width=THIN)
    pen.oval(22, 19, 19, 6.5, tint(RED, 0.3), width=THIN)
    pen.oval(22, 11, 6.5, width=7)
    pen.oval(22, 11, 6.5, stroke=YELLOW, width=THIN)
