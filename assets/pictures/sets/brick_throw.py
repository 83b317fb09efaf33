"""Two teachers in the pond, the people on its bank, and the brick.

The question hits each person by a box of a fixed size, so every figure is drawn to fill its box.
"""

from kit import cast, comic, figures, props
from kit.catalogue import picture
from kit.palette import (BLUE, BROWN, GREEN, GREY, HAIR, LIME, ORANGE, PINK, PURPLE, RED, SAND,
                         SKIN, SKY, SLATE, WHITE, YELLOW, mix, shade, tint)
from kit.pen import THIN

WATER = mix(SKY, BLUE, 0.25)
TAN = mix(SKIN, BROWN, 0.25)
CLAY = mix(RED, BROWN, 0.4)


def name_tag(pen, x, y, name):
    half = len(name) * 12 + 8
    pen.box(x - half, y - 16, 2 * half, 32, YELLOW, 8, width=THIN)
    pen.text(x, y, name, 24)


@picture("shuitang.png", 636, 620)
def pond(pen):
    with pen.at(318, 310):
        pen.blob((-300, -170), (-170, -240), (40, -238), (240, -215), (306, -90), (304, 120),
                 (250, 256), (20, 290), (-210, 286), (-300, 150), (-308, -30),
                 fill=tint(LIME, 0.25))
        shore = ((-270, -130), (-190, -200), (-40, -202), (80, -160), (122, -60), (140, 50),
                 (138, 150), (50, 182), (-50, 140), (-95, 40), (-220, -10))
        pen.blob(*((x * 1.06 + 3, y * 1.07) for x, y in shore), fill=SAND, stroke=None)
        pen.blob(*shore, fill=WATER)
        for x, y in ((-60, -70), (50, -100), (-76, -8), (-30, 112), (60, 140), (-256, -92)):
            props.wavelet(pen, x, y)
        for x, y in ((-250, 90), (-226, 150), (-60, 250), (20, 262), (270, -20), (274, 110),
                     (120, -196), (-276, 36)):
            props.tuft(pen, x, y)
        # The lifeguard's diving board, under his feet.
        pen.box(206, 148, 36, 22, GREY, 4, width=4)
        pen.box(108, 140, 144, 14, tint(BROWN, 0.3), 6, width=4)
        name_tag(pen, -150, -42, "校长")
        name_tag(pen, 20, 70, "班主任")
        comic.say(pen, 6, -150, "救命啊！", 26, (-78, -136), RED)
        comic.say(pen, 166, 206, "别怕，我来救！", 26, (180, 156))


def principal(pen):
    """Bald, jowly, and parting from his wig."""
    cast.skull(pen)
    cast.face(pen, "crying")
    pen.path("M-30 -12l18 -5M30 -12l-18 -5", stroke=GREY, width=7)
    pen.path("M-24 -28q6 -8 16 -9", stroke=WHITE, width=5)
    with pen.at(12, -56, rotate=16):
        pen.path("M-36 10Q-36 -18 0 -16Q34 -18 38 10L26 2L20 9L8 0L-2 8L-12 0L-22 8L-26 2Z", HAIR)


def head_teacher(pen):
    cast.head(pen, "teacher", "shocked")


@picture("xiaozhang.png", 148, 124, head=principal, suit=PURPLE)
@picture("banzhuren.png", 138, 112, head=head_teacher, suit=SLATE)
def floundering(pen, head, suit):
    with pen.at(pen.width / 2, pen.height - 26):
        reach = pen.width / 2 - 14
        pen.oval(0, 6, reach + 8, 15, tint(WATER, 0.55), stroke=WHITE, width=THIN)
        figures.arm(pen, (-24, 2), (-reach + 6, -14), (-reach, -44), sleeve=suit)
        figures.arm(pen, (24, 2), (reach - 4, -8), (reach, -34), sleeve=suit)
        pen.path("M-32 10Q-32 -10 0 -10Q32 -10 32 10Z", suit, width=4)
        with pen.at(0, -32, 0.74):
            head(pen)
        crests = "M-45 5" + "q9 9 18 0" * 5
        pen.path(crests + "v10q-45 8 -90 0Z", tint(WATER, 0.55), stroke=None)
        pen.path(crests, stroke=BLUE, width=THIN)
        cast.drop(pen, -reach + 8, -68, 0.7)
        cast.drop(pen, reach - 2, -60, 0.7)


@picture("tiao.png", 90, 166)
def lifeguard(pen):
    """Knees bent and hands joined towards the water, a lifebuoy round his waist."""
    figures.leg(pen, (66, 112), (52, 134), (66, 154), fill=TAN, shoe=TAN, thickness=10, flip=True)
    figures.leg(pen, (56, 112), (34, 132), (44, 154), fill=TAN, shoe=TAN, thickness=10, flip=True)
    pen.limb((46, 62), (58, 84), (62, 104), fill=TAN, thickness=28)
    pen.path("M44 104L80 100Q84 122 62 124L44 122Z", RED, width=4)
    with pen.at(58, 98, rotate=-12):
        buoy = "M-27 -6Q0 6 25 -6Q32 2 24 9Q0 19 -26 9Q-34 2 -27 -6Z"
        pen.path(buoy, WHITE, stroke=None)
        with pen.clipped(buoy):
            pen.path("M-17 -8v28M15 -8v28", stroke=ORANGE, width=13)
        pen.path(buoy, width=3.5)
    figures.arm(pen, (40, 62), (24, 74), (10, 84), sleeve=TAN, skin=TAN, thickness=8)
    figures.arm(pen, (54, 70), (34, 84), (13, 92), sleeve=TAN, skin=TAN, thickness=9)
    with pen.at(42, 33, 0.62, -16):
        cast.skull(pen, TAN)
        pen.path("M-44 -8C-46 -60 46 -60 44 -8Q0 -20 -44 -8Z", RED)
        pen.path("M-10 -31h20M0 -41v20", stroke=WHITE, width=5)
        pen.path("M-44 4h88", width=4)
        for x in (-21, 11):
            pen.oval(x, 5, 14, 12, tint(SKY), width=THIN)
            pen.dot(x - 4, 7, 4.5)
        pen.path("M-20 25Q-4 29 12 23Q8 38 -5 38Q-16 37 -20 25Z", WHITE, width=THIN)


@picture("ren1.png", 135, 178)
def bystander_filming(pen):
    """Only her outstretched phone lies left of her box."""
    for x in (72, 100):
        figures.leg(pen, (x, 136), (x, 165), shoe=RED, thickness=11, flip=x < 85)
    figures.arm(pen, (68, 86), (44, 88), (24, 72), thickness=10)
    pen.limb((104, 84), (124, 100), (112, 116), fill=SKIN, thickness=9)
    pen.path("M68 74H102L122 146Q86 156 50 146Z", ORANGE, width=4)
    for x, y in ((76, 100), (98, 112), (68, 132), (88, 136), (108, 138)):
        pen.dot(x, y, 4, WHITE)
    with pen.at(19, 54, rotate=-14):
        pen.box(-10, -18, 20, 34, SLATE, 4, width=THIN)
        pen.dot(-2, -10, 3, WHITE)
    comic.sparkle(pen, 14, 20, 12)
    with pen.at(86, 46, 0.68, -6):
        cast.head(pen, "girl2", "cheerful")


@picture("ren2.png", 64, 179)
def bystander_with_melon(pen):
    """A beanpole who has brought a snack to the show."""
    for x in (22, 37):
        figures.leg(pen, (x, 120), (x, 167), fill=BLUE, thickness=9, flip=x < 30)
    pen.box(12, 58, 36, 68, WHITE, 10, width=4)
    pen.path("M15 104h30M15 115h30", stroke=GREEN, width=4)
    with pen.at(31, 35, 0.53):
        cast.head(pen, "boy1", "calm")
    with pen.at(31, 58, rotate=-6):
        pen.path("M-26 0A26 27 0 0 0 26 0Z", GREEN, width=THIN)
        pen.path("M-20 1A20 20 0 0 0 20 1H8Q2 9 -5 1Z", mix(RED, PINK, 0.2), stroke=WHITE, width=2)
        pen.path("M-11 7v2M0 12v2M11 7v2", width=2.5)
    for x in (10, 53):
        pen.oval(x, 78, 6.5, fill=SKIN, width=THIN)


@picture("zhuantou.png", 73, 82)
def brick(pen):
    with pen.at(36.5, 41, 0.93, -38):
        pen.polygon((-34, -8), (-24, -22), (34, -22), (25, -8), fill=tint(CLAY, 0.3), width=4)
        pen.polygon((25, -8), (34, -22), (34, 8), (25, 22), fill=shade(CLAY, 0.25), width=4)
        pen.polygon((-34, -8), (25, -8), (25, 22), (-34, 22), fill=CLAY, width=4)
        for x in (-21, -5, 11):
            pen.box(x - 4, 0, 8, 14, shade(CLAY, 0.55), 2, stroke=None)


@picture("baotou.png", 210, 210)
def bonk(pen):
    """The brick covers the middle, so the word stands above it."""
    pen.star(105, 110, 94, YELLOW, points=11, inner=0.66)
    pen.star(105, 110, 62, ORANGE, points=9, inner=0.65, stroke=None)
    with pen.at(108, 40, rotate=-8):
        pen.text(0, 0, "啪!", 54, RED, outline=WHITE, outline_width=9)
    for x, y in ((20, 42), (190, 52), (186, 186)):
        pen.star(x, y, 14, WHITE, width=THIN)
