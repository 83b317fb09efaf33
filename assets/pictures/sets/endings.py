"""The two ways out of the exam: flunked, with an offer of revival, or top of the class."""

import math
import random

from kit import cast, comic, figures, props
from kit.catalogue import FULL_SCREEN, picture
from kit.palette import (BLUE, BROWN, GREEN, GREY, INK, LIME, ORANGE, PAPER, PINK, PURPLE, RED,
                         SAND, SKIN, SKY, SLATE, WHITE, YELLOW, mix, shade, tint)
from kit.pen import THIN
from kit.widgets import captioned_button, close_cross


@picture("overbg.png", *FULL_SCREEN)
def gloom(pen):
    """The teacher looms over the verdict; a spotlight waits for the candidate."""
    dusk = mix(SLATE, BLUE, 0.25)
    pen.wash(dusk)
    pen.hatch(0, 0, pen.width, pen.height, shade(dusk), gap=30, width=12, opacity=0.3)
    pen.polygon((-10, 744), (870, 738), (870, 1150), (-10, 1150), fill=shade(dusk, 0.3))
    pen.path("M330 380H530L690 806H170Z", tint(YELLOW, 0.6), stroke=None, opacity=0.4)
    pen.oval(430, 806, 260, 62, tint(SAND, 0.2), stroke=None)
    for x, y, flip in ((150, 96, False), (716, 120, True)):
        with pen.at(x, y, flip=flip):
            for column, top in ((-70, 60), (-44, 96), (-86, 130), (50, 66), (-60, 170)):
                pen.path(f"M{column} {top}l-7 22", stroke=SKY, width=4)
            comic.bolt(pen, 10, 82, YELLOW, 2.2)
            props.cloud(pen, GREY)
    with pen.at(430, 170, 2.1), pen.clipped("M-200 -100h400v210h-400Z"):
        figures.figure(pen, "teacher", "furious", (((-64, 70), (-92, 90)), ((64, 70), (92, 90))))
        comic.anger(pen, 30, -38)
    for x, y, turn in ((166, 872, -64), (694, 868, 58), (52, 660, 14), (808, 620, -16)):
        with pen.at(x, y, 0.8, turn):
            props.marked_paper(pen, "0")


@picture("gameover.png", 590, 230)
def verdict(pen):
    with pen.at(295, 106, rotate=-3):
        pen.polygon((-270, -82), (150, -82), (164, -58), (182, -82), (270, -82), (270, 84),
                    (-170, 84), (-190, 62), (-202, 84), (-270, 84), fill=PAPER)
        comic.shout(pen, 4, -2, "考砸啦!", 128, RED)
        for side in (-1, 1):
            pen.box(side * 216 - 26, -92, 52, 34, SKIN, 15, width=4)
            pen.path(f"M{side * 216 - 9} -76v16m18 0v-16", width=THIN)


@picture("gameover_boy.png", 400, 420, who="boy")
@picture("gameover_girl.png", 400, 420, who="girl")
def flunked(pen, who):
    with pen.at(200, 176, 1.42):
        pen.path("M-110 150Q-130 138 -96 132H100Q134 140 112 152Q60 166 0 160Q-70 166 -110 150Z", SKY,
                 width=THIN)
        with pen.at(-84, 56, 0.8, rotate=-12):
            props.marked_paper(pen, "0")
        figures.figure(pen, who, "crying", (((-52, 92), (-74, 96)), ((56, 86), (40, 38))),
                       (((-44, 134), (-74, 136)), ((44, 134), (74, 136))))
        pen.path("M8 -50C6 -76 38 -72 32 -40Z", PINK, width=4)
        pen.path("M-47 -12C-52 -66 52 -66 47 -12Q0 -26 -47 -12Z", WHITE)
        pen.path("M-42 -32Q0 -44 46 -22M-26 -47Q0 -38 14 -20", stroke=GREY, width=THIN)
        cast.plaster(pen, 24, -60, 30)
        for x, y in ((-64, -26), (68, -30), (98, -8), (92, 62)):
            cast.drop(pen, x, y)
        comic.seeing_stars(pen, (-50, -58, 10), (62, -62, 9))


@captioned_button("restar.png", "restar2.png", 260, 108, "重考", ORANGE)
def again(pen):
    pen.path("M15 -10A18 18 0 1 0 17 6", width=13)
    pen.polygon((4, -6), (24, -22), (24, 0), fill=WHITE, width=THIN)
    pen.path("M15 -10A18 18 0 1 0 17 6", stroke=WHITE, width=6)


@captioned_button("zhuye.png", "zhuye2.png", 260, 108, "主页", SKY)
def house(pen):
    pen.box(-17, -4, 34, 26, WHITE, 2, width=4)
    pen.polygon((-25, -2), (0, -24), (25, -2), fill=RED, width=4)
    pen.path("M0 21V10", width=8)


@captioned_button("fuhuo_anniu1_1.png", "fuhuo_anniu1_2.png", 220, 80, "复活", LIME)
def heart(pen):
    pen.path("M0 20C-40 -6 -14 -32 0 -12C14 -32 40 -6 0 20Z", RED, width=4)


@captioned_button("dianming.png", "dianming2.png", 260, 108, "点名", LIME)
def pointer(pen):
    with pen.at(-12, 12, 0.6, rotate=-45):
        props.ruler(pen, 90)


picture("closeX.png", 64, 64)(close_cross)


@picture("tishikuang.png", 500, 520)
def sick_note(pen):
    """Text and button take the upper two thirds; below, the candidate's ghost hangs about."""
    pen.box(6, 6, 488, 508, BROWN, 22)
    pen.box(22, 22, 456, 476, WHITE, 10, width=4)
    pen.box(180, 4, 140, 26, GREY, 8, width=4)
    with pen.at(190, 426, 0.8, rotate=-8):
        for flip in (False, True):
            with pen.at(flip=flip):
                pen.path("M38 14Q70 -24 96 -14Q98 4 84 8Q86 24 70 24Q64 40 40 34Z", tint(SKY), width=4)
        pen.path("M-43 0C-43 -58 43 -58 43 0Q46 50 74 62Q-46 92 -43 0Z", WHITE)
        cast.face(pen, "worried")
        pen.oval(0, -60, 28, 7, stroke=ORANGE, width=6)
    with pen.at(346, 444, rotate=6):
        pen.box(-20, -44, 40, 24, radius=8)
        pen.box(-46, -30, 92, 64, tint(PINK), 10)
        with pen.at(0, 3):
            heart(pen)


def certificate(pen):
    pen.box(-270, -180, 540, 360, RED, 12)
    pen.box(-250, -160, 500, 320, tint(YELLOW, 0.6), 6, width=4)
    pen.box(-238, -148, 476, 296, radius=4, stroke=ORANGE, width=THIN, dash="2 9")
    pen.text(0, -108, "奖  状", 54, RED, RED, 2)
    for side in (-1, 1):
        for x, radius in ((110, 18), (152, 13), (186, 9)):
            pen.star(side * x, -108, radius, YELLOW, width=THIN)
    comic.shout(pen, 6, -8, "通关啦!", 116, ORANGE)
    pen.text(-44, 104, "特授予“歪题状元”称号", 32)
    with pen.at(184, 100, rotate=-14):
        pen.oval(0, 0, 40, 40, stroke=RED)
        pen.text(0, 0, "服", 50, RED, RED, 1)


def confetti(pen):
    hand = random.Random(50)
    for _ in range(70):
        with pen.at(hand.uniform(0, 860), hand.uniform(0, 780), rotate=hand.randrange(180)):
            pen.box(-10, -5, 20, 10, hand.choice((RED, BLUE, GREEN, PURPLE, PINK, ORANGE)), 2,
                    stroke=None)


@picture("game_.png", *FULL_SCREEN)
def prize_day(pen):
    """The lower right stays free for the home button."""
    comic.sunburst(pen, 430, 330, 1000, 220, YELLOW, opacity=0.35)
    confetti(pen)
    pen.path("M-10 8Q430 92 870 8", width=4)
    for index, x in enumerate(range(10, 860, 70)):
        y = 8 + 42 * math.sin(math.pi * (x + 10) / 880) ** 0.85
        props.pennant(pen, x, y, (430 - x) / 44, (RED, YELLOW, BLUE, LIME)[index % 4])
    with pen.at(430, 316, rotate=-2):
        certificate(pen)
    pen.polygon((-10, 800), (870, 796), (870, 1150), (-10, 1150), fill=SAND)
    for who, x, y, turn in (("boy2", 200, 610, -8), ("girl1", 352, 586, -3), ("boy1", 508, 592, 5),
                            ("girl2", 660, 614, 9)):
        pen.oval(x, 818, 48, 9, shade(SAND, 0.15), stroke=None)
        with pen.at(x, y, 0.9, turn):
            figures.figure(pen, who, "cheerful", figures.ARMS_UP, figures.LEAPING)
    with pen.at(232, 916, 1.1, rotate=-3):
        pen.line((78, 50), (92, -72), width=6)
        pen.path("M92 -72Q118 -84 152 -66L146 -18Q116 -34 87 -24Z", WHITE, width=4)
        figures.figure(pen, "teacher", "crying", (((-52, 88), (-62, 122)), ((56, 66), (80, 28))),
                       (((-44, 138), (-70, 146)), ((44, 138), (70, 146))), tilt=-8)
    for x, turn, length in ((440, -12, 90), (560, 20, 76)):
        with pen.at(x, 1062, rotate=turn):
            props.ruler(pen, length)
    pen.path("M522 1030l-4 -14M532 1032l8 -12", stroke=INK, width=THIN)
