"""The map of the registration: a sea, and five loose land masses that are buttons."""

from functools import partial

from kit import props
from kit.catalogue import picture
from kit.palette import (BLUE, BROWN, INK, LIME, ORANGE, PINK, PURPLE, RED, SAND, SKY, WHITE,
                         YELLOW, shade, tint)
from kit.pen import THIN


def whale(pen):
    pen.path("M-38 12Q-42 -24 -8 -24Q20 -24 28 0Q38 -2 36 -20L46 -14L56 -22Q56 12 30 12Z", BLUE,
             width=4)
    pen.dot(-22, -6, 3)
    pen.path("M-36 3q10 6 18 1", width=2.5)
    pen.path("M-12 -30q-2 -16 -14 -12M-10 -30q2 -18 14 -13", stroke=WHITE, width=4)


def boat(pen):
    pen.polygon((0, -8), (0, -50), (30, -8), fill=WHITE, width=THIN)
    pen.polygon((-6, -8), (-6, -38), (-24, -8), fill=RED, width=THIN)
    pen.polygon((-32, -2), (34, -2), (22, 14), (-20, 14), fill=BROWN, width=THIN)


def penguin(pen):
    pen.path("M-12 22h-8M12 22h8", stroke=ORANGE, width=6)
    pen.path("M-15 -8l-11 16M15 -8l13 -12", width=6)
    pen.oval(0, -4, 16, 25, INK)
    pen.oval(0, 5, 11, 15, WHITE, stroke=None)
    for x in (-6, 6):
        pen.dot(x, -18, 3, WHITE)
    pen.polygon((-5, -13), (5, -13), (0, -6), fill=ORANGE, stroke=None)


@picture("ditu.png", 548, 540)
def sea(pen):
    pen.box(4, 26, 540, 508, SAND, 22)
    pen.box(14, 36, 520, 488, SKY, 14, width=THIN)
    for x, y in ((40, 70), (150, 56), (290, 72), (36, 380), (160, 392), (380, 462),
                 (490, 350), (350, 346), (160, 462)):
        props.wavelet(pen, x - 4, y)
    pen.path("M120 524Q130 494 180 498Q220 476 270 490Q330 480 360 502Q410 498 420 524Z", WHITE,
             width=THIN)
    pen.blob((290, 400), (312, 378), (336, 384), (352, 372), (372, 404), (354, 428), (326, 416),
             (298, 422), fill=SAND, width=THIN)
    for x, y, draw in ((84, 462, whale), (224, 412, boat), (290, 482, penguin)):
        with pen.at(x, y):
            draw(pen)
    pen.star(470, 452, 40, WHITE, points=4, inner=0.28, width=THIN)
    pen.polygon((470, 412), (478, 444), (462, 444), fill=RED, width=THIN)
    pen.text(470, 394, "北", 24)


def region(pen, name, price, colour, coast, label, pressed):
    """`coast` and `label` are measured from the picture's middle."""
    with pen.at(pen.width / 2, pen.height / 2):
        with pen.at(0, 4):
            pen.blob(*coast, fill=shade(colour, 0.35), width=THIN)
        with pen.at(0, 3 if pressed else 0):
            pen.blob(*coast, fill=shade(colour, 0.2) if pressed else colour, width=THIN)
            x, y = label
            pen.text(x, y - 13, name, 25)
            pen.box(x - 28, y + 3, 56, 25, YELLOW if pressed else WHITE, 12, width=2)
            pen.text(x, y + 15, price, 20, shade(RED, 0.15))


REGIONS = (
    ("ouzhou", 124, 108, "欧洲", "30币", tint(PURPLE, 0.4), (6, -4),
     ((-56, 30), (-54, 12), (-38, 6), (-42, -12), (-28, -24), (-18, -42), (8, -49), (22, -40),
      (46, -42), (56, -20), (52, 4), (56, 24), (40, 34), (26, 32), (22, 45), (8, 34), (-18, 30),
      (-38, 40))),
    ("feizhou", 126, 134, "非洲", "10币", ORANGE, (3, -23),
     ((-57, -20), (-50, -46), (-28, -61), (0, -55), (28, -56), (40, -32), (57, -20), (46, 4),
      (38, 28), (24, 50), (6, 58), (-8, 36), (-14, 18), (-26, 7), (-46, 2))),
    ("oluosi", 144, 102, "俄罗斯", "20币", tint(YELLOW, 0.3), (-3, 0),
     ((-65, 14), (-62, -18), (-46, -32), (-26, -32), (-8, -45), (12, -36), (36, -40), (62, -32),
      (66, -16), (54, -8), (56, 12), (42, 16), (38, 36), (10, 38), (-18, 40), (-48, 34))),
    ("yazhou", 144, 124, "亚洲", "免费", LIME, (2, -10),
     ((-66, -18), (-54, -44), (-22, -50), (8, -46), (38, -52), (62, -40), (54, -20), (58, 2),
      (42, 22), (38, 50), (24, 40), (12, 26), (-4, 32), (-16, 52), (-30, 24), (-42, 12),
      (-58, 16))),
    ("meizhou", 132, 250, "美洲", "40币", PINK, (0, -40),
     ((-60, -90), (-38, -108), (-8, -100), (14, -112), (22, -88), (44, -96), (58, -70), (44, -42),
      (38, -12), (16, 0), (14, 14), (36, 22), (59, 44), (48, 72), (28, 92), (16, 116), (4, 102),
      (2, 70), (-12, 44), (-4, 20), (-24, 2), (-44, -26), (-46, -66))),
)

for _file, _width, _height, _name, _price, _colour, _label, _coast in REGIONS:
    _draw = partial(region, name=_name, price=_price, colour=_colour, coast=_coast, label=_label)
    picture(f"{_file}.png", _width, _height, pressed=False)(_draw)
    picture(f"{_file}2.png", _width, _height, pressed=True)(_draw)
