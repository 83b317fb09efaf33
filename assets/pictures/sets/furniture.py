"""What every question screen stands on: the paper, the buttons, the blackboard, the portraits."""

from kit import cast
from kit.catalogue import FULL_SCREEN, picture
from kit.palette import (BOARD, BROWN, GREY, LIME, ORANGE, PAPER, PINK, RED, SAND, SKY, WHITE,
                         YELLOW, mix, shade, tint)
from kit.pen import THIN
from kit.widgets import button


@picture("bg1.png", *FULL_SCREEN)
def squared_paper(pen):
    pen.wash(PAPER)
    ruling = "".join(f"M{x} 0v{pen.height}" for x in range(10, pen.width, 40))
    ruling += "".join(f"M0 {y}h{pen.width}" for y in range(8, pen.height, 40))
    pen.path(ruling, stroke=mix(PAPER, SAND, 0.4), width=2)


@picture("bg_answer.png", *FULL_SCREEN)
def exam_sheet(pen):
    """The heading and the desk's edge; the middle stays empty for the question."""
    pencil = mix(PAPER, BROWN, 0.75)
    pen.text(430, 48, "全国歪题统一考试", 40, pencil)
    pen.line((-10, 100), (350, 100), stroke=tint(RED, 0.4), width=THIN, dash="12 10")
    pen.line((510, 100), (870, 100), stroke=tint(RED, 0.4), width=THIN, dash="12 10")
    pen.text(430, 100, "密  封  线", 22, tint(RED, 0.3))
    with pen.at(682, 48, rotate=-12):
        pen.box(-42, -22, 84, 44, radius=6, stroke=tint(RED, 0.3), width=THIN)
        pen.text(0, 0, "绝密", 28, tint(RED, 0.3))
    pen.star(176, 46, 20, tint(YELLOW, 0.3), stroke=pencil, width=THIN)
    pen.star(212, 66, 10, tint(YELLOW, 0.3), stroke=pencil, width=2)
    pen.polygon((-10, 1022), (870, 1018), (870, 1150), (-10, 1150), fill=SAND, stroke=pencil,
                width=4)
    for x, y, length in ((20, 1050, 70), (350, 1112, 120), (760, 1064, 80), (40, 1104, 50)):
        pen.curve((x, y), (x + length / 2, y - 3), (x + length, y + 1), stroke=shade(SAND, 0.12),
                  width=THIN)


@picture("anniu_small_01.png", 500, 76, depth=5, pressed=False)
@picture("anniu_small_02.png", 500, 76, depth=5, pressed=True)
@picture("anniu_big_01.png", 500, 132, depth=16, pressed=False)
@picture("anniu_big_02.png", 500, 132, depth=16, pressed=True)
def option(pen, depth, pressed):
    with button(pen, YELLOW if pressed else tint(SKY, 0.45), pressed, depth):
        pass


@picture("button_orange.png", 286, 110, colour=ORANGE, depth=14, pressed=False)
@picture("button_anxia.png", 286, 110, colour=ORANGE, depth=14, pressed=True)
@picture("button_small.png", 190, 90, colour=YELLOW, depth=16, pressed=False)
@picture("button_small1.png", 190, 90, colour=YELLOW, depth=16, pressed=True)
@picture("btn_tick.png", 124, 68, colour=LIME, depth=5, pressed=False)
@picture("btn_tick1.png", 124, 68, colour=LIME, depth=5, pressed=True)
def blank_key(pen, colour, depth, pressed):
    with button(pen, colour, pressed, depth):
        pass


@picture("kuang.png", 630, 620)
def blackboard(pen):
    pen.line((150, 80), (315, 14), (480, 80), stroke=SAND)
    pen.oval(315, 13, 9, 9, GREY, width=4)
    pen.box(5, 72, 620, 536, BROWN, 18)
    pen.box(24, 91, 582, 494, BOARD, 8)
    smear = mix(BOARD, WHITE, 0.04)
    pen.curve((80, 500), (200, 470), (150, 520), (300, 490), stroke=smear, width=40)
    pen.curve((400, 170), (520, 140), (470, 190), (560, 170), stroke=smear, width=34)
    pen.box(60, 594, 510, 20, tint(BROWN, 0.25), 8)
    pen.box(96, 580, 52, 13, WHITE, 4, width=THIN)
    pen.box(164, 580, 34, 13, PINK, 4, width=THIN)


def portrait(pen, who, mood):
    with pen.at(pen.width / 2, 67, 0.9):
        cast.bust(pen, who, mood)


for _who in cast.CANDIDATES:
    for _lives, _mood in enumerate(cast.MOODS_BY_LIVES, start=1):
        picture(f"{_who}_hp{_lives:02d}.png", 110, 134, who=_who, mood=_mood)(portrait)
