"""Question 19: a seven-spot ladybird with six spots. The seventh has run off to be a full stop, so
nothing else in these pictures may be a small dot."""

from kit import comic
from kit.catalogue import picture
from kit.palette import GREEN, INK, LIME, PINK, RED, SKIN, shade, tint


@picture("dian1.png", 44, 44)
@picture("dian2.png", 54, 54)
@picture("dian3.png", 48, 48)
def spot(pen):
    radius = pen.width / 2
    pen.oval(radius, radius, radius - 1.5, fill=INK, stroke=None)


def _leaf(pen):
    pen.limb((-215, 205), (-255, 245), (-290, 262), fill=GREEN, thickness=12)
    pen.path("M-225 215C-350 40 -270 -215 -40 -232Q130 -240 296 -176C300 60 200 250 -20 258"
             "Q-140 260 -225 215Z", LIME)
    for vein in ("M-222 212L-150 140", "M-200 190Q-262 110 -258 20", "M-196 190Q-90 236 20 228",
                 "M90 140Q150 160 190 140", "M-40 -170Q-20 -200 20 -212"):
        pen.path(vein, stroke=GREEN, width=4)


def _head(pen):
    for side in (-1, 1):
        with pen.at(flip=side < 0):
            pen.path("M18 -50Q20 -92 44 -98Q64 -98 60 -82Q54 -72 44 -80")
    pen.oval(0, 0, 68, 62, INK)
    pen.path("M-56 10Q-54 -32 -22 -32Q-8 -32 0 -20Q8 -32 22 -32Q54 -32 56 10Q50 54 0 55"
             "Q-50 54 -56 10Z", SKIN, stroke=None)
    for x in (-36, 36):
        pen.oval(x, 22, 12, 7, PINK, stroke=None)
    pen.path("M-35 -10L-14 0L-35 7M35 -10L14 0L35 7", width=4.5)
    pen.path("M-15 42Q-14 16 0 16Q14 16 15 42Q0 37 -15 42Z", RED, width=3.5)


@picture("dimian.png", 620, 600)
def ladybird(pen):
    with pen.at(pen.width / 2, pen.height / 2):
        _leaf(pen)
        for leg in ("M-150 -110l-36 -36l-26 6", "M-70 -160l-14 -42l-26 -4", "M40 -150l18 -48l24 -6",
                    "M-100 160l-6 46l-24 10", "M10 165l18 44l26 4", "M105 115l44 34l24 -8"):
            pen.path(leg, width=10)
        pen.oval(-22, 0, 196, 176, RED)
        pen.path("M150 -72Q0 56 -188 88", width=5)
        pen.path("M-182 -48Q-164 -104 -112 -132", stroke=tint(RED, 0.6), width=11)
        pen.path("M-30 156Q70 156 128 82", stroke=shade(RED, 0.15), width=10)
        with pen.at(188, -92, rotate=20):
            _head(pen)
        comic.say(pen, -40, -242, "七星瓢虫怎么只剩六颗星", 28, speaker=(146, -156))
