"""The settings screen with its credits, and the poster of the modal layer."""

from kit import cast, comic, figures, props
from kit.catalogue import picture
from kit.palette import (BLUE, BROWN, GREY, LIME, ORANGE, PAPER, PINK, RED, SKY, SLATE, WHITE, YELLOW,
                         tint)
from kit.pen import THIN
from kit.widgets import button, captioned_button, close_cross


@picture("yl.png", 104, 108, sounding=True)
@picture("jy.png", 104, 108, sounding=False)
def loudspeaker(pen, sounding):
    with button(pen, LIME if sounding else GREY, pressed=not sounding):
        pen.polygon((-32, -11), (-18, -11), (2, -27), (2, 27), (-18, 11), (-32, 11), fill=WHITE,
                    width=4)
        if sounding:
            pen.path("M13 -11Q21 0 13 11M22 -22Q38 0 22 22")
        else:
            pen.path("M14 -11l20 22M34 -11l-20 22", stroke=RED, width=7)


@captioned_button("tuandui.png", "tuandui2.png", 250, 100, "团队", SKY)
def team(pen):
    for x, who in ((-10, "girl2"), (12, "boy1")):
        with pen.at(x, 3 + x / 4, 0.36):
            cast.head(pen, who, "cheerful")


@captioned_button("fankui.png", "fankui2.png", 250, 100, "反馈", PINK)
def bubble(pen):
    pen.path("M-14 -20H14Q25 -20 25 -9V3Q25 14 14 14H0L-14 25V14Q-25 14 -25 3V-9Q-25 -20 -14 -20Z",
             WHITE, width=4)
    for x in (-11, 0, 11):
        pen.dot(x, -3, 3)


picture("guanbi.png", 76, 76)(close_cross)


@picture("back_btn.png", 120, 88, pressed=False)
@picture("back_btn@2.png", 120, 88, pressed=True)
def back(pen, pressed):
    with button(pen, ORANGE, pressed):
        pen.polygon((-32, 0), (-6, -23), (-6, -10), (30, -10), (30, 10), (-6, 10), (-6, 23),
                    fill=WHITE, width=4)


@picture("chuangkou.png", 520, 720)
def notice(pen):
    pen.box(5, 5, 510, 710, BROWN, 24)
    pen.box(18, 14, 484, 688, WHITE, 14, width=4)
    pen.curve((140, 90), (220, 85), (300, 91), (380, 86), stroke=RED)
    pen.line((50, 420), (470, 420), stroke=tint(SLATE), width=THIN, dash="10 12")
    comic.seeing_stars(pen, (110, 52, 16), (110, 520, 18), (404, 500, 14), (380, 548, 9))


@picture("logo.png", 150, 150)
def crest(pen):
    """The school's crest: a question mark under a crooked mortarboard."""
    pen.path("M22 40H128V92Q128 128 75 145Q22 128 22 92Z", BLUE)
    comic.shout(pen, 74, 98, "?", 72, YELLOW)
    with pen.at(72, 32, rotate=-10):
        pen.box(-32, 0, 64, 24, SLATE, 6, width=4)
        pen.polygon((-62, 0), (0, -22), (62, 0), (0, 16), fill=SLATE, width=4)
        pen.path("M0 -3L50 6V32", stroke=YELLOW, width=4)


@picture("tuijianjiemian.png", 520, 600)
def poster(pen):
    pen.box(8, 16, 504, 576, PAPER, 14)
    pen.oval(260, 16, 12, 12, RED, width=4)
    comic.shout(pen, 260, 100, "好题要分享", 80, ORANGE)
    pen.star(260, 330, 170, tint(YELLOW, 0.3), points=14, inner=0.8, stroke=None)
    with pen.at(150, 280, 1.1, rotate=5):
        figures.figure(pen, "girl1", "cheerful", (((-56, 84), (-36, 104)), ((50, 76), (76, 60))))
    with pen.at(374, 280, 1.1, rotate=6):
        figures.figure(pen, "boy2", "shocked", figures.ARMS_UP)
    with pen.at(254, 352, rotate=10):
        props.marked_paper(pen, "?")
    pen.text(260, 544, "拿去考考你的同桌吧!", 40)
