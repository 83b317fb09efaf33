"""Question 45: the pencil dozed off before it had drawn the boy's second eye."""

from kit import cast
from kit.catalogue import picture
from kit.palette import BLUE, GREY, HAIR, INK, ORANGE, PINK, PURPLE, RED, SAND, SKIN, WHITE, YELLOW
from kit.pen import THIN

SOCKET = (-120, -118)  # from the middle of the picture


def _boy(pen):
    """Drawn around the empty socket. The question's text leaves him little room above it."""
    pen.limb((92, 146), (140, 170), (172, 144), fill=PURPLE, thickness=26)
    pen.limb((0, 150), (-58, 146), (-72, 80), fill=PURPLE, thickness=26)
    pen.path("M162 134q-8 -18 2 -22q8 -2 10 10q30 -14 38 -6q4 16 -26 30q-16 4 -24 -12Z", SKIN)
    pen.path("M-34 200Q-36 124 14 116H66Q116 124 114 200Z", PURPLE)
    pen.path("M14 118Q40 156 66 118Z", WHITE, width=4)
    for x in (-47, 127):
        pen.oval(x, 26, 13, 17, SKIN)
    pen.path("M-46 10C-46 -84 126 -84 126 10C132 92 92 124 40 124C-12 124 -52 92 -46 10Z", SKIN)
    pen.path("M-38 -24Q-30 -58 2 -64L4 -73L24 -67L40 -77L54 -67L76 -73L78 -63Q110 -56 118 -24"
             "Q96 -48 66 -48L56 -40L44 -49L30 -40L20 -49Q-16 -48 -38 -24Z", HAIR, width=4)
    with pen.at(-62, 56, rotate=46):
        pen.path("M-16 -6V-38Q-9 -50 -2 -38V-16Q20 -20 21 0Q22 22 0 22Q-20 20 -16 -6Z", SKIN)
        pen.path("M6 -16v10M14 -13v9", width=THIN)
    pen.oval(0, 0, 21, 21, WHITE, stroke=GREY, width=THIN, dash="6 7")
    pen.oval(80, 0, 21, 21, WHITE, width=4)
    pen.dot(80, 2, 2.8, INK)  # as small as the full stop that will be its twin
    pen.path("M64 -35Q84 -34 100 -24", width=5)
    for x in (-14, 96):
        pen.dot(x, 54, 13, PINK, opacity=0.7)
    pen.path("M40 24q-14 22 4 24", width=4)
    pen.path("M14 96Q16 66 40 66Q64 66 66 96Q40 88 14 96Z", RED, width=4)
    cast.drop(pen, 98, 36, 1.3)


def _dozing_pencil(pen):
    pen.path("M-26 -92V-112Q0 -130 26 -112V-92Z", PINK)
    pen.box(-27, -94, 54, 16, GREY, 2)
    pen.path("M-26 50L0 104L26 50Z", SAND)
    pen.path("M-9 86L0 104L9 86Z", INK)
    pen.path("M-26 -78H26V50Q17 60 9 50Q0 60 -9 50Q-17 60 -26 50Z", YELLOW)
    pen.path("M-9 12V48M9 12V48", stroke=ORANGE, width=THIN)
    with pen.at(0, -42, 0.7):
        cast.face(pen, "asleep")


@picture("yan.png", 560, 400)
def one_eyed_boy(pen):
    with pen.at(pen.width / 2, pen.height / 2):
        with pen.at(*SOCKET):
            _boy(pen)
        pen.path("M104 82q10 -10 18 -2t18 -2", stroke=GREY, width=THIN)
        with pen.at(186, -8, 0.92, rotate=26):
            _dozing_pencil(pen)
        for x, y, size in ((172, -92, 24), (150, -118, 32), (120, -146, 42)):
            pen.text(x, y, "Z", size, BLUE)
