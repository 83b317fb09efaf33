"""Question 18: the cups, all alike, and the coin that fits wholly behind a cup's rim."""

from kit.catalogue import picture
from kit.palette import BROWN, ORANGE, RED, WHITE, YELLOW, shade, tint
from kit.pen import THIN


@picture("cup.png", 116, 152)
def upturned_cup(pen):
    body = "M26 12Q58 2 90 12L108 136H8Z"
    pen.path(body, RED, stroke=None)
    with pen.clipped(body):
        pen.path("M0 46Q58 62 116 46V100Q58 116 0 100Z", WHITE, width=THIN)
        pen.path("M78 0L90 140H116V0Z", shade(RED, 0.6), stroke=None, opacity=0.18)
    pen.path(body)
    pen.oval(58, 12, 32, 8, tint(RED, 0.35), width=4)
    pen.star(58, 82, 20, YELLOW, width=THIN)
    pen.path("M34 27l-2 14", stroke=WHITE, width=4, opacity=0.8)
    pen.path("M10 128Q58 138 106 128Q117 134 110 143Q58 156 6 143Q-1 134 10 128Z", WHITE, width=4.5)


@picture("coin.png", 48, 48)
def coin(pen):
    pen.oval(24, 24, 21, 21, YELLOW, width=4)
    pen.oval(24, 24, 16, 16, stroke=ORANGE, width=2)
    pen.text(23.5, 24, "1角", 17, shade(BROWN, 0.4))
