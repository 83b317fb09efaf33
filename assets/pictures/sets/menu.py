"""The main menu: the title pinned up crooked in a crayon sky, over a school at break time."""

from kit import cast, comic, figures, props
from kit.catalogue import FULL_SCREEN, picture
from kit.palette import (BLUE, BROWN, GREEN, GREY, INK, LIME, ORANGE, PINK, PURPLE, RED, SAND, SKY,
                         WHITE, YELLOW, mix, shade, tint)
from kit.pen import THIN
from kit.widgets import button


@picture("bg_wenli.png", *FULL_SCREEN)
def crayon_sky(pen):
    pen.wash(SKY, opacity=0.5)
    pen.hatch(0, 0, pen.width, pen.height, SKY, gap=30, width=13, opacity=0.35)
    for x, y, size in ((40, 130, 0.7), (800, 420, 0.8), (700, 690, 0.6), (70, 640, 0.7)):
        with pen.at(x, y, size):
            props.cloud(pen, stroke=None, opacity=0.9)
    pencil = mix(SKY, BLUE, 0.7)
    for x, y, turn, size, words in ((220, 62, -8, 36, "1+1=王"), (712, 70, 14, 60, "?"),
                                    (58, 330, -14, 54, "?"), (800, 230, 10, 34, "ABCD"),
                                    (186, 620, -12, 54, "?"), (806, 570, 8, 36, "x÷y")):
        with pen.at(x, y, rotate=turn):
            pen.text(0, 0, words, size, pencil)
    pen.curve((340, 548), (420, 528), (500, 552), (560, 532), (546, 510), (528, 532), (580, 556),
              (630, 544), stroke=pencil, width=THIN, dash="9 11")
    with pen.at(676, 526, rotate=-16):
        pen.polygon((-34, 4), (-26, 26), (44, 0), fill=tint(GREY), width=4)
        pen.polygon((-46, -24), (44, 0), (-34, 4), fill=WHITE, width=4)
        pen.polygon((-22, 10), (44, 0), (-10, 32), fill=WHITE, width=4)


def tree(pen, x, y, size):
    with pen.at(x, y, size):
        pen.path("M-12 0L-8 -90H8L12 0Z", BROWN)
        pen.path("M-40 -70C-84 -72 -84 -128 -52 -134C-60 -186 0 -200 16 -172C58 -186 76 -146 58 -128"
                 "C88 -104 68 -64 36 -72Q0 -52 -40 -70Z", GREEN)
        for apple in ((-34, -108), (8, -146), (32, -100)):
            pen.oval(*apple, 8, 8, RED, width=THIN)


def window(pen, x, y, pupil=None):
    pen.box(x, y, 58, 56, tint(SKY, 0.3), 6, width=4)
    if pupil:
        with pen.clipped(f"M{x} {y}h58v54h-58Z"), pen.at(x + 29, y + 34, 0.44):
            cast.head(pen, *pupil)
    else:
        pen.path(f"M{x + 29} {y}v56M{x} {y + 26}h58", width=THIN)
    pen.box(x - 5, y + 53, 68, 8, WHITE, 3, width=THIN)


def schoolhouse(pen):
    """Stands on the origin."""
    pen.box(-236, -160, 472, 164, tint(YELLOW, 0.45), 4)
    pen.polygon((-258, -156), (-222, -212), (222, -212), (258, -156), fill=RED)
    for row, y in enumerate((-196, -178)):
        pen.path(f"M{-216 - 12 * row} {y}" + "q12 14 24 0" * (18 + row), stroke=shade(RED, 0.3),
                 width=THIN)
    pupils = {(-218, -142): ("boy2", "asleep"), (160, -142): ("girl1", "shocked")}
    for x in (-218, -146, 88, 160):
        for y in (-142, -72):
            window(pen, x, y, pupils.get((x, y)))
    pen.box(-72, -228, 144, 232, WHITE, 4)
    pen.polygon((-92, -222), (0, -284), (92, -222), fill=RED)
    pen.oval(0, -182, 30, 30, YELLOW)
    pen.path("M0 -201v19l13 8", width=4)
    with pen.at(0, -120, rotate=-7):
        pen.box(-62, -19, 124, 38, BLUE, 6, width=4)
        pen.text(0, 0, "歪歪小学", 26, WHITE)
    pen.path("M-40 4V-52Q-40 -88 0 -88Q40 -88 40 -52V4Z", BROWN)
    pen.path("M0 -88V4M-10 -40v8M10 -40v8", width=4)


def chase(pen):
    """The teacher runs after a boy who scored nothing and does not mind."""
    with pen.at(214, 336, 0.82, rotate=10):
        figures.figure(pen, "teacher", "furious", (((-56, 72), (-66, 102)), ((58, 44), (76, 6))),
                       figures.RUNNING)
        with pen.at(76, 6, rotate=-62):
            props.ruler(pen, 120)
            figures.hand(pen, 0, 0)
        comic.anger(pen, -28, -42)
    with pen.at(516, 366, 0.68, rotate=12):
        with pen.at(-96, -34, 0.95, rotate=-30):
            props.marked_paper(pen, "0")
        figures.figure(pen, "boy1", "cheerful", (((-58, 44), (-76, 8)), ((54, 84), (80, 60))),
                       figures.RUNNING)
    with pen.at(664, 364, 0.68, rotate=10):
        figures.figure(pen, "girl2", "shocked", figures.ARMS_UP, figures.RUNNING)
    for x, y, size in ((120, 476, 0.24), (420, 478, 0.2), (386, 488, 0.12)):
        with pen.at(x, y, size):
            props.cloud(pen, width=2)


@picture("bg_school.png", 860, 856)
def school(pen):
    """The menu shows the upper 513; the settings screen shows the lawn below as well."""
    pen.path("M-10 250Q90 150 240 240Q600 300 680 220Q780 160 870 230V420H-10Z", tint(GREEN, 0.45))
    tree(pen, 128, 372, 1.15)
    tree(pen, 742, 372, 1.25)
    pen.path("M-10 372Q430 340 870 372V870H-10Z", LIME)
    pen.path("M390 384Q380 450 300 520Q220 620 60 690Q-10 720 -10 870H870Q870 720 800 690"
             "Q640 620 560 520Q480 450 470 384Z", tint(SAND, 0.3), width=4)
    with pen.at(430, 382):
        schoolhouse(pen)
    for x, y in ((40, 430), (306, 420), (586, 500), (800, 420), (760, 560), (90, 580)):
        props.tuft(pen, x + 5, y)
    for x, y, colour in ((66, 480, WHITE), (298, 466, PINK), (786, 474, PINK), (826, 496, WHITE)):
        for dx, dy in ((0, -9), (9, -3), (6, 8), (-6, 8), (-9, -3)):
            pen.dot(x + dx, y + dy, 6, colour)
        pen.dot(x, y, 5, ORANGE)
    chase(pen)


@picture("cloud.png", 200, 250)
def dozing_cloud(pen):
    """Hangs low in its picture, to come out from under the title."""
    with pen.at(104, 196, 0.92):
        props.cloud(pen)
        with pen.at(0, -4, 0.9):
            cast.face(pen, "asleep")


@picture("sun.png", 300, 400)
def sun(pen):
    """Rides high in its picture, to peep over the title."""
    with pen.at(150, 138, rotate=10):
        pen.star(0, 0, 128, ORANGE, points=13, inner=0.7)
        pen.oval(0, 0, 80, 80, YELLOW)
        with pen.at(0, -26, 1.45):
            cast.face(pen, "cheerful")


@picture("game name.png", 630, 330)
def title(pen):
    with pen.at(372, 272, rotate=-3):
        pen.path("M-190 -14H-226L-210 10L-226 34H-170ZM190 -14H226L210 10L226 34H170Z", shade(RED))
        pen.box(-192, -28, 384, 54, RED, 8)
        pen.text(0, -1, "正经答题, 你就输了!", 35, WHITE)
    cards = (("场", 536, 152, 7, PURPLE), ("考", 394, 148, -5, GREEN), ("题", 252, 144, 4, BLUE),
             ("歪", 104, 128, -17, RED))
    for character, x, y, turn, colour in cards:
        with pen.at(x, y, rotate=turn):
            pen.box(-68, -72, 146, 160, INK, 10, stroke=None, opacity=0.25)
            pen.box(-73, -80, 146, 160, WHITE, 10)
            pen.path("M-64 4H64M0 -68V72", stroke=tint(RED, 0.65), width=2, dash="7 7")
            comic.shout(pen, -1, 2, character, 118, colour)
            pen.oval(0, -78, 10, 10, YELLOW, width=4)


@picture("ks.png", 340, 124, pressed=False)
@picture("ks2.png", 340, 124, pressed=True)
def start(pen, pressed):
    with button(pen, ORANGE, pressed, depth=12, radius=36):
        pen.polygon((-138, -22), (-102, 0), (-138, 22), fill=WHITE)
        comic.shout(pen, 26, -2, "开始考试", 56, WHITE)


def compass(pen):
    pen.oval(0, 0, 24, 24, WHITE, width=4)
    pen.polygon((12, -14), (5, 5), (-5, -5), fill=RED, width=2)
    pen.polygon((-12, 14), (5, 5), (-5, -5), fill=BLUE, width=2)


def envelope(pen):
    pen.box(-28, -19, 56, 40, WHITE, 5, width=4)
    pen.line((-26, -16), (0, 6), (26, -16), width=THIN)


def coins(pen):
    for x, y in ((-11, 3), (9, -1)):
        pen.oval(x, y, 21, 21, YELLOW, width=4)
    pen.box(3, -7, 12, 12, ORANGE, 1, width=THIN)


def crib(pen):
    pen.path("M0 -14Q-14 -24 -30 -18V18Q-14 12 0 22Q14 12 30 18V-18Q14 -24 0 -14ZV22", WHITE, width=4)
    pen.path("M8 0l6 6l10 -14M-22 -6h14M-22 4h14", stroke=RED, width=THIN)


@picture("faxian1.png", 110, 116, icon=compass, caption="发现", colour=SKY, pressed=False)
@picture("faxian2.png", 110, 116, icon=compass, caption="发现", colour=SKY, pressed=True)
@picture("wx.png", 110, 116, icon=envelope, caption="分享", colour=LIME, pressed=False)
@picture("wx2.png", 110, 116, icon=envelope, caption="分享", colour=LIME, pressed=True)
@picture("jb.png", 110, 116, icon=coins, caption="金币", colour=ORANGE, pressed=False)
@picture("jb2.png", 110, 116, icon=coins, caption="金币", colour=ORANGE, pressed=True)
@picture("gonglue.png", 110, 116, icon=crib, caption="攻略", colour=PINK, pressed=False)
@picture("gonglue2.png", 110, 116, icon=crib, caption="攻略", colour=PINK, pressed=True)
def shortcut(pen, icon, caption, colour, pressed):
    with button(pen, colour, pressed):
        with pen.at(0, -15):
            icon(pen)
        pen.text(0, 28, caption, 28)
