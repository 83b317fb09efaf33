"""The four animals in the corners of question 22. The question's text runs close by, so the turtle
keeps its lower right corner clear."""

from kit.catalogue import picture
from kit.palette import (BLUE, BROWN, GREEN, INK, LIME, ORANGE, PINK, PURPLE, RED, SAND, SKY, WHITE,
                         YELLOW, shade, tint)
from kit.pen import THIN

SIZE = (100, 140)


def eye(pen, x, y, radius, look):
    pen.oval(x, y, radius, radius * 1.15, WHITE, width=THIN)
    pen.dot(x + look[0], y + look[1], radius * 0.48)


@picture("gui.png", *SIZE)
def turtle(pen):
    """Tiptoes past on its hind legs, hoping that nobody looks."""
    pen.polygon((20, 108), (5, 122), (26, 118), fill=LIME, width=4)
    pen.limb((34, 112), (30, 129), (37, 130), fill=LIME, thickness=9)
    pen.limb((50, 110), (57, 126), (65, 127), fill=LIME, thickness=9)
    pen.limb((50, 62), (54, 48), (60, 36), fill=LIME, thickness=15)
    pen.path("M48 54C72 62 72 108 46 118L36 86Z", YELLOW, width=4)
    pen.path("M52 76h12M52 90h13M50 103h10", stroke=BROWN, width=2.5)
    pen.path("M46 52C-8 48 -8 120 44 118Z", GREEN)
    pen.path("M22 76L33 69L43 77V93L33 101L22 94Z", tint(GREEN, 0.3), width=2.5)
    pen.path("M22 76L10 70M22 94L10 101M33 69L30 55M33 101L29 115", width=2.5)
    pen.limb((47, 53), (49, 85), (45, 118), fill=SAND, thickness=3)
    pen.limb((54, 76), (62, 74), (66, 66), fill=LIME, thickness=7)
    pen.path("M40 32C38 6 74 4 82 22C100 26 98 50 72 52C54 54 41 48 40 32Z", LIME)
    eye(pen, 58, 23, 8, (2, 2))
    eye(pen, 75, 20, 7, (2, 2))
    pen.dot(52, 39, 5, PINK)
    pen.path("M62 39Q73 47 85 39", width=THIN)
    pen.dot(88, 31, 1.5)


@picture("cat.png", *SIZE)
def cat(pen):
    pen.limb((66, 126), (86, 118), (88, 98), (86, 86), fill=ORANGE, thickness=7)
    pen.path("M32 66C16 92 14 132 32 132H66C82 130 76 90 64 66Z", ORANGE)
    pen.oval(48, 100, 12, 22, WHITE, stroke=None)
    for x in (37, 59):
        pen.oval(x, 128, 10, 7, WHITE, width=4)
    pen.path("M23 98l8 3M21 110l8 2M73 98l-8 3M75 110l-8 2", stroke=BROWN, width=4)
    with pen.at(50, 48, rotate=-8):
        for flip in (False, True):
            with pen.at(flip=flip):
                pen.path("M8 -24L31 -38L33 -8Z", PINK)
        pen.oval(0, 0, 36, 29, ORANGE)
        pen.oval(0, 13, 17, 11, WHITE, stroke=None)
        pen.path("M-9 -25v9M0 -26v12M9 -25v9", stroke=BROWN, width=4)
        for flip in (False, True):
            with pen.at(flip=flip):
                pen.dot(15, -1, 5.5)
                pen.dot(16.5, -3, 1.8, WHITE)
                pen.path("M0 10q3 10 10 4M26 7l18 -3M26 14l17 4", width=2.5)
        pen.path("M-4 6h8l-4 5Z", RED, width=2)
    pen.path("M32 77Q50 85 68 74", stroke=RED, width=6)
    pen.oval(51, 86, 5, 5, YELLOW, width=2.5)


@picture("snake.png", *SIZE)
def snake(pen):
    pen.limb((72, 120), (87, 110), (89, 92), fill=PURPLE, thickness=5)
    pen.box(6, 113, 78, 22, PURPLE, 11, width=4.5)
    pen.box(14, 94, 62, 21, PURPLE, 11, width=4.5)
    pen.path("M36 104C36 92 52 90 50 78C48 68 20 68 22 42L42 44C42 56 68 56 68 78C68 90 60 96 58 104",
             PURPLE, width=4.5)
    for x, y in ((22, 124), (44, 125), (66, 124), (26, 104), (57, 82), (40, 62)):
        pen.dot(x, y, 4, YELLOW)
    pen.path("M72 42Q82 48 88 44l7 -5M88 44l6 6", stroke=RED, width=THIN)
    pen.path("M14 34C14 10 50 8 64 22C84 28 78 50 48 52C28 54 14 48 14 34Z", PURPLE, width=4.5)
    eye(pen, 35, 20, 9, (2.5, 0))
    eye(pen, 53, 18, 8, (2.5, 0))
    pen.path("M34 39Q52 47 72 40", width=THIN)
    pen.path("M54 44l3 8l4 -8Z", WHITE, width=2)
    pen.dot(25, 38, 4.5, PINK)


@picture("bird.png", *SIZE)
def bird(pen):
    """Sings on a twig."""
    pen.limb((10, 128), (50, 124), (90, 129), fill=BROWN, thickness=4)
    pen.path("M16 124Q2 118 5 104Q20 108 16 124Z", GREEN, width=THIN)
    pen.path("M44 104v19l-6 3M44 123l5 4M58 104v19l-6 3M58 123l5 4", width=3.5)
    pen.path("M72 80L95 62L92 78L96 88L76 98Z", shade(BLUE), width=4)
    pen.path("M50 40Q44 22 54 20Q58 28 54 40Q60 24 69 29Q68 38 58 43Z", RED, width=THIN)
    pen.path("M26 54L5 54L23 65L8 75L28 73Z", ORANGE, width=3.5)
    pen.path("M22 68C20 30 74 28 78 68C90 96 70 110 50 110C30 110 20 92 22 68Z", BLUE)
    pen.path("M26 80Q48 74 56 106Q30 108 26 80Z", WHITE, stroke=None)
    pen.path("M54 76Q70 70 82 88Q60 102 54 76Z", SKY, width=3.5)
    eye(pen, 41, 56, 8, (-2, 0))
    pen.dot(48, 70, 4, PINK)
    pen.path("M17 32V10q4 8 11 8", width=THIN)
    pen.oval(12, 33, 5, 4, INK, width=2)
