"""The player that has lost its pause sign, and the teacher who sings on because of it."""

from kit import cast, comic, figures
from kit.catalogue import FULL_SCREEN, picture
from kit.palette import (BLUE, GREY, INK, ORANGE, PAPER, PINK, PURPLE, RED, SAND, SKY, SLATE, WHITE,
                         YELLOW, mix, shade, tint)
from kit.pen import THIN

CONTROLS_Y = 750  # where the question puts the controls, from the top
KEY = SLATE


def note(pen, x, y, colour, rotate=0, scale=1):
    with pen.at(x, y, scale, rotate):
        pen.path("M9 14V-24Q14 -12 24 -8", width=4)
        pen.oval(-1, 15, 10, 8, colour, width=THIN)


def singer(pen):
    figures.arm(pen, (-30, 70), (-74, 50), (-96, 4), sleeve=SLATE, thickness=15)
    pen.path("M-52 130Q-54 44 -14 42H14Q54 44 52 130Z", SLATE)
    pen.path("M0 60l-18 -9v18ZM0 60l18 -9v18Z", RED, width=THIN)
    with pen.at(rotate=-10):
        cast.head(pen, "teacher", "cheerful")
        pen.path("M-16 28Q0 22 16 28Q18 52 0 52Q-18 52 -16 28Z", shade(RED, 0.5), width=3.5)
        pen.oval(0, 45, 8, 4, PINK, stroke=None)
    pen.limb((52, 50), (68, 80), fill=INK, thickness=5)
    pen.oval(46, 40, 13, fill=GREY, width=4)
    pen.path("M39 35l12 12M45 31l10 10", width=1.5)
    figures.arm(pen, (44, 84), (66, 104), (68, 78), sleeve=SLATE, thickness=14)


def sufferer(pen, who):
    """A pupil with both hands over the ears."""
    cast.bust(pen, who, "crying")
    for side in (-1, 1):
        figures.arm(pen, (side * 34, 62), (side * 66, 46), (side * 50, 10), sleeve=cast.SHIRTS[who],
                    thickness=15)


@picture("music_bg.png", *FULL_SCREEN)
def player(pen):
    pen.wash(mix(PAPER, PINK, 0.15))
    pen.polygon((-10, 1022), (870, 1018), (870, 1150), (-10, 1150), fill=SAND,
                stroke=shade(SAND, 0.35), width=4)
    with pen.at(pen.width / 2, 0):
        for x, y, colour, lean in ((-240, 76, SKY, -15), (-80, 60, YELLOW, 10), (90, 84, PINK, -8),
                                   (240, 66, PURPLE, 18), (-366, 420, YELLOW, -20),
                                   (364, 560, SKY, 15), (-360, 700, PINK, 10), (366, 300, PINK, 8)):
            with pen.at(opacity=0.45):
                note(pen, x, y, colour, lean, 1.2)
        pen.box(-300, 250, 600, 700, tint(BLUE, 0.35), 44)
        screen = "M-266 284H266V600H-266Z"
        pen.path(screen, shade(PURPLE, 0.25))
        with pen.clipped(screen):
            pen.polygon((-50, 280), (50, 280), (170, 604), (-170, 604), fill=tint(YELLOW, 0.4),
                        stroke=None)
            with pen.at(0, 430, 1.35):
                singer(pen)
            for x, who in ((-192, "boy1"), (192, "girl2")):
                with pen.at(x, 546, 0.8):
                    sufferer(pen, who)
            for x, y, colour, lean in ((-210, 340, YELLOW, -20), (-150, 372, PINK, 10),
                                       (130, 350, ORANGE, 20), (214, 400, SKY, -10)):
                note(pen, x, y, colour, lean, 1.2)
            comic.bolt(pen, 196, 328, YELLOW, 1.1, 30)
            comic.bolt(pen, -220, 432, YELLOW, 1.1, -50)
        pen.path(screen)
        pen.text(0, 628, "正在播放：班主任之歌（单曲循环）", 26)
        pen.box(-250, 660, 500, 12, WHITE, 6, width=THIN)
        pen.box(-250, 660, 150, 12, RED, 6, width=THIN)
        pen.box(-280, CONTROLS_Y - 58, 560, 116, WHITE, 30, width=4)
        # The middle key is blank but for the marks that its two bars have left.
        pen.oval(-5, CONTROLS_Y, 50, fill=YELLOW)
        for x in (-25, 15):
            pen.box(x - 8, CONTROLS_Y - 25, 16, 50, radius=5, stroke=shade(YELLOW, 0.25), width=2,
                    dash="5 6")
        for bar, height in enumerate((14, 30, 44, 22, 36)):
            pen.path(f"M{196 + bar * 13} {CONTROLS_Y + 22}v{-height}", stroke=tint(BLUE), width=7)
        for row in range(3):
            for column in range(-9, 10):
                pen.dot(column * 26, 852 + row * 26, 6, shade(BLUE, 0.3))


@picture("shu.png", 20, 56)
def bar(pen):
    pen.box(2, 2, 16, 52, KEY, 5, width=THIN)


@picture("next.png", 32, 52)
def arrow(pen):
    """Points left: with a bar at its tip it passes for a skip key."""
    pen.polygon((2.5, 26), (29, 3), (29, 49), fill=KEY, width=THIN)


@picture("sound_off.png", 44, 48)
def mute(pen):
    pen.path("M2 16H10L22 4V44L10 32H2Z", KEY, width=THIN)
    pen.path("M28 17l13 14M41 17l-13 14", stroke=RED, width=4.5)
