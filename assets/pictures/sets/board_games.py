"""The two games that lack one move: four in a row (question 12), noughts and crosses (question 50).
The stones are also the falling balls of question 43."""

from kit import cast, comic
from kit.catalogue import picture
from kit.palette import (BLUE, BROWN, GREY, INK, ORANGE, RED, SAND, SKIN, SLATE, WHITE, YELLOW, mix,
                         shade, tint)
from kit.pen import THIN


@picture("black.png", 56, 56, colour=INK, gleam=GREY)
@picture("white.png", 56, 56, colour=WHITE, gleam=tint(GREY, 0.3))
def stone(pen, colour, gleam):
    pen.oval(28, 28, 24, 24, colour, width=4)
    pen.path("M14 25Q16 16 25 14", stroke=gleam, width=4)


@picture("hengxian.png", 440, 44)
def winning_line(pen):
    """Both questions place it a little below their row, so the stroke lies above the middle."""
    pen.curve((10, 17), (150, 13), (300, 16), (430, 12), stroke=RED, width=11)
    pen.curve((34, 15), (150, 11), (260, 13), stroke=tint(RED), width=2.5)


def _bowl(pen, stones):
    for x, y in stones:
        pen.oval(x, y, 12, 12, WHITE, width=THIN)
    pen.path("M-36 0H36Q36 36 14 38H-14Q-36 36 -36 0Z", BROWN, width=4)
    if not stones:
        pen.oval(0, 0, 36, 9, shade(BROWN, 0.4), width=4)


@picture("qipan.png", 620, 860)
def four_in_a_row(pen):
    """The cells are 110 x 95, around the places where the question puts its stones."""
    wood = mix(SAND, ORANGE, 0.45)
    with pen.at(pen.width / 2, pen.height / 2):
        pen.box(-242, -200, 484, 424, BROWN, 18)
        pen.box(-242, -218, 484, 424, wood, 18)
        pen.box(-220, -196, 440, 380, tint(wood, 0.3), 4, width=4)
        for step in (1, 2, 3):
            pen.line((-220 + 110 * step, -196), (-220 + 110 * step, 184), width=THIN)
            pen.line((-220, -196 + 95 * step), (220, -196 + 95 * step), width=THIN)
        for side, who, mood, stones in ((-1, "boy2", "worried", ()),
                                        (1, "girl2", "cheerful", ((-18, -4), (18, -4), (0, -12)))):
            with pen.at(side * 215, 340):
                cast.bust(pen, who, mood)
            with pen.at(side * 125, 373):
                _bowl(pen, stones)
        comic.say(pen, -5, 284, "我的黑棋用完了", 29, speaker=(-158, 334))


@picture("jing.png", 560, 570)
def noughts_and_crosses(pen):
    """The crosses are the size of the lives display's, and the empty cell is the drop zone."""
    with pen.at(pen.width / 2, pen.height / 2):
        with pen.at(-120, -222):
            cast.bust(pen, "teacher", "cheerful")
        comic.say(pen, 100, -222, "你没有叉叉啦！", 29, speaker=(-60, -204))
        pen.box(-212, -172, 424, 408, WHITE, 12)
        for x in (-178, -62):
            pen.oval(x, -171, 15, 11, SKIN, width=4)
        for offset in (-62, 62):
            pen.line((offset, -148), (offset, 214), stroke=SLATE, width=7)
            pen.line((-186, 32 + offset), (186, 32 + offset), stroke=SLATE, width=7)
        for y, row in ((-90, "XOO"), (32, "OOX"), (146, "X X")):
            for x, mark in zip((-124, 0, 124), row):
                if mark == "X":
                    pen.line((x - 17, y - 27), (x + 17, y + 27), width=7)
                    pen.line((x + 17, y - 27), (x - 17, y + 27), width=7)
                elif mark == "O":
                    pen.oval(x, y, 27, 30, stroke=BLUE, width=7)


@picture("bomb.png", 200, 200)
def bomb(pen):
    """The countdown is written on the dial, 35 left of and 28 below the middle."""
    pen.limb((108, 72), (122, 48), (144, 52), (160, 36), fill=SAND, thickness=5)
    with pen.at(65, 128):
        with pen.at(rotate=38):
            pen.box(-17, -76, 34, 26, GREY, 5)
        pen.oval(0, 0, 61, 61, shade(SLATE, 0.55))
        pen.oval(0, 0, 42, 42, WHITE, width=4)
        pen.path("M-48 -20Q-41 -38 -24 -46", stroke=GREY, width=4)
    pen.star(164, 32, 28, ORANGE, points=8, width=THIN)
    pen.star(164, 32, 14, YELLOW, points=6, stroke=None)
