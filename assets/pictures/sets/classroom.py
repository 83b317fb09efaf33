"""The classroom, the exam hall and the teacher who stands in both."""

from kit import cast, comic, props
from kit.catalogue import FULL_SCREEN, picture
from kit.palette import (BLUE, BROWN, GREEN, GREY, INK, LIME, ORANGE, PAPER, PINK, PURPLE, RED,
                         SAND, SKIN, SKY, SLATE, WHITE, YELLOW, mix, shade, tint)
from kit.pen import THIN

CHALK = tint(SKY, 0.8)
WOOD = tint(BROWN, 0.3)


def room(pen, wall, dado, floor_at):
    """A wall painted in two colours, as in every school, above floorboards."""
    pen.wash(wall)
    pen.box(-20, floor_at - 190, 900, 220, dado, width=4)
    pen.box(-20, floor_at, 900, 1160 - floor_at, SAND)
    for x in range(-70, 1000, 125):
        pen.line((x, floor_at + 4), (430 + (x - 430) * 1.5, 1140), stroke=shade(SAND, 0.15),
                 width=THIN)


def clock(pen, x, y):
    with pen.at(x, y):
        pen.oval(0, 0, 50, fill=BLUE)
        pen.oval(0, 0, 39, fill=WHITE, width=THIN)
        pen.path("M0 -33v5M0 33v-5M-33 0h5M33 0h-5", width=THIN)
        pen.path("M0 -23V0H-17")


def window(pen, x, y, sky):
    pen.box(x, y, 150, 330, WHITE, 6)
    for top in (y + 12, y + 171):
        pen.box(x + 12, top, 126, 147, sky, 4, width=THIN)
        pen.path(f"M{x + 40} {top + 70}l44 -44M{x + 60} {top + 82}l46 -46", stroke=WHITE)


def desk(pen, x, y, scale=1):
    """A pupil's desk; (x, y) is the middle of its front edge."""
    with pen.at(x, y, scale):
        for side in (-1, 1):
            pen.limb((side * 88, 20), (side * 92, 150), fill=SLATE, thickness=10)
        pen.box(-98, 6, 196, 56, BROWN, 6)
        pen.box(-78, 24, 156, 26, shade(BROWN, 0.5), 4, width=THIN)
        pen.polygon((-88, -52), (88, -52), (114, 0), (114, 14), (-114, 14), (-114, 0), fill=WOOD)
        pen.polygon((-48, -42), (24, -44), (36, -8), (-54, -6), fill=WHITE, width=THIN)
        pen.path("M-36 -32h46M-38 -19h56", stroke=GREY, width=THIN)
        pen.limb((56, -36), (76, -12), fill=YELLOW, thickness=4)


@picture("bg2.png", *FULL_SCREEN)
def classroom(pen):
    room(pen, PAPER, tint(LIME, 0.3), 850)
    pen.path("M-10 10Q210 90 430 14Q650 90 870 10", width=THIN)
    for i in range(12):
        along = (i % 6 + 0.5) / 6
        props.pennant(pen, -10 + 440 * (i // 6 + along), 12 + 156 * along * (1 - along),
                      20 - 40 * along, (RED, YELLOW, SKY, PINK)[i % 4])
    clock(pen, 430, 140)
    pen.text(250, 160, "好好学习", 50, RED)
    pen.text(610, 160, "天天向上", 50, RED)
    for x in (-50, 760):
        window(pen, x, 250, SKY)

    props.blackboard(pen, 130, 225, 600, 380)
    pen.text(180, 292, "尊敬老师", 46, CHALK, anchor="start")
    pen.text(215, 356, "见面问好", 46, CHALK, anchor="start")
    pen.curve((215, 394), (300, 388), (400, 394), stroke=YELLOW, width=4)
    pen.text(590, 296, "1+1=田", 36, YELLOW)
    with pen.at(610, 450, rotate=8):  # somebody has drawn the teacher as a tortoise
        chalk = {"stroke": PINK, "width": 4}
        pen.path("M-44 20Q-40 -34 6 -34Q52 -34 56 20ZM-28 20v18h16v-18M24 20v18h16v-18M56 16l16 -8"
                 "M-14 -28L-6 18M26 -28L20 18M-36 -4H50", **chalk)
        pen.oval(-64, -10, 24, **chalk)
        pen.path("M-82 -16h14v10h-14ZM-62 -16h14v10h-14ZM-72 4h14M-72 -34l-4 -12M-64 -34v-14"
                 "M-56 -34l4 -12", stroke=PINK, width=THIN)

    pen.limb((92, 690), (70, 830), fill=BROWN, thickness=7)
    pen.polygon((58, 816), (86, 820), (100, 884), (26, 874), fill=YELLOW, width=4)
    pen.path("M60 842l-12 32M72 844l-4 34M82 846l4 32", width=2)
    pen.polygon((560, 700), (740, 700), (728, 900), (572, 900), fill=BROWN)
    pen.box(544, 680, 212, 28, WOOD, 8)
    pen.box(594, 738, 112, 122, WOOD, 8, width=THIN)
    pen.text(650, 798, "讲台", 40, shade(BROWN, 0.4))
    for i, colour in enumerate((BLUE, RED, YELLOW)):
        pen.box(566 + i % 2 * 8, 662 - i * 18, 84, 18, colour, 4, width=4)
    pen.oval(704, 618, 17, 28, GREEN, width=4)
    pen.path("M704 604v26M686 608l-7 -4M722 612l7 -4M704 590v-7", width=2.5)
    pen.polygon((680, 640), (728, 640), (720, 680), (688, 680), fill=ORANGE, width=4)
    desk(pen, 70, 1040, 1.15)
    desk(pen, 720, 1040, 1.15)


@picture("dhcj.png", *FULL_SCREEN)
def exam_hall(pen):
    """The same school on the day of the exam, and far less friendly."""
    room(pen, mix(PAPER, PURPLE, 0.22), mix(SKY, SLATE, 0.35), 720)
    for x in (-60, 770):
        window(pen, x, 190, mix(SKY, SLATE, 0.6))
    pen.path("M150 0L170 44M710 0L690 44", width=THIN)
    pen.path("M134 38Q430 58 726 38L722 116Q430 138 138 116Z", RED)
    pen.text(430, 86, "今天不作弊  明天有出息", 46, YELLOW)

    props.blackboard(pen, 130, 170, 600, 320)
    pen.text(430, 236, "第 一 考 场", 52, CHALK)
    for row, words in enumerate(("科目：歪题", "时间：看心情", "及格：别想了")):
        pen.text(516, 312 + row * 44, words, 29, (CHALK, CHALK, PINK)[row], anchor="start")
    with pen.at(630, 590, rotate=4):
        pen.box(-62, -44, 124, 88, WHITE, 4, width=4)
        pen.dot(0, -38, 6, RED)
        pen.text(0, 2, "肃静", 46, RED)
    clock(pen, 190, 580)
    for x in (90, 770):
        desk(pen, x, 760, 0.85)
    for x in (40, 820):
        desk(pen, x, 990, 1.2)


@picture("teacher.png", 520, 900)
def teacher(pen):
    """Pointer raised, marked papers under his arm, trousers hitched high over socks and sandals."""
    jacket, trousers = cast.SHIRTS["teacher"], shade(BROWN, 0.15)
    with pen.at(260, 0, 2):
        pen.oval(0, 432, 88, 12, INK, stroke=None, opacity=0.15)
        for flip in (False, True):
            with pen.at(flip=flip):
                pen.path("M14 396H36V412Q62 414 62 430H12Z", WHITE)
                pen.path("M10 430H66V437H10ZM38 412l10 3l-5 15h-11Z", BLUE, width=4)
        pen.path("M-56 290Q-56 350 -43 400H-8L0 338L8 400H43Q56 350 56 290Z", trousers)
        pen.box(18, 350, 20, 22, SAND, 3, width=THIN, dash="4 3")

        pen.limb((-42, 196), (-76, 232), (-98, 196), fill=jacket, thickness=22)
        pen.limb((-98, 204), (-116, 52), fill=YELLOW, thickness=4)
        pen.oval(-116, 50, 6, fill=RED, width=4)
        pen.oval(-100, 184, 15, 14, SKIN)
        pen.path("M-113 180h12M-112 188h11", width=THIN)

        pen.path("M-40 176Q-74 250 -58 300Q0 322 58 300Q74 250 40 176Z", WHITE)
        pen.path("M-56 284Q0 302 56 284V298Q0 316 -56 298Z", INK)
        pen.box(-10, 290, 20, 18, YELLOW, 3, width=THIN)
        pen.path("M0 184l-8 10l4 8l-8 52l12 16l12 -16l-8 -52l4 -8Z", RED, width=4)
        for flip in (False, True):
            with pen.at(flip=flip):
                pen.path("M18 172L46 180Q76 250 64 316L38 320Q40 240 18 172Z", jacket)
                pen.path("M18 176L38 192L31 200L37 208L31 226", width=THIN)
        pen.path("M-60 240h18v20h-18Z", shade(jacket), width=THIN)
        pen.path("M-55 239v-11", stroke=RED)

        pen.limb((44, 194), (86, 230), (92, 270), fill=jacket, thickness=22)
        for turn in (20, 8):
            with pen.at(78, 268, rotate=turn):
                pen.box(-32, -42, 64, 82, WHITE, 3, width=4)
        with pen.at(78, 268, rotate=8):
            pen.text(0, -28, "试卷", 17)
            pen.oval(-3, 2, 10, 14, stroke=RED)
            pen.path("M-17 23l28 -2M-14 29l24 -2", stroke=RED, width=THIN)
        pen.oval(104, 292, 14, 13, SKIN)
        pen.path("M92 289h11M92 296h11", width=THIN)

        with pen.at(0, 112, 1.55):
            cast.head(pen, "teacher", "stern")
        comic.sparkle(pen, 66, 40, 14)
