"""The race that the last runner wins by moving the finish."""

from kit import cast, comic, figures, props
from kit.catalogue import picture
from kit.palette import BLUE, BROWN, GREEN, INK, LIME, ORANGE, RED, SLATE, WHITE, YELLOW, mix, tint
from kit.pen import THIN


@picture("paodao.png", 630, 520)
def track(pen):
    """No finishing line is painted: the flag alone is the finish."""

    def lap(inset, **style):
        x, y, radius = 308 - inset, 228 - inset, 215 - inset
        corner = f"a{radius} {radius} 0 0 1"
        pen.path(f"M{radius - x} {-y}H{x - radius}{corner} {radius} {radius}V{y - radius}"
                 f"{corner} {-radius} {radius}H{radius - x}{corner} {-radius} {-radius}"
                 f"V{radius - y}{corner} {radius} {-radius}Z", **style)

    with pen.at(315, 276):
        lap(0, fill=tint(mix(RED, ORANGE, 0.45), 0.3))
        for inset in (38, 76):
            lap(inset, stroke=WHITE, width=THIN)
        lap(114, fill=LIME)
        for x, y in ((130, 40), (-120, 60), (100, -20), (150, -30), (-150, 20)):
            props.tuft(pen, x, y)
        for x, y, turn in ((150, 160, -25), (251, 10, -90), (-190, 132, 42)):
            with pen.at(x, y, rotate=turn):
                pen.path("M-16 -10l12 10l-12 10M2 -10l12 10l-12 10", stroke=WHITE, width=5)


def bib(pen, x, y, number):
    pen.box(x - 12, y - 12, 24, 24, WHITE, 3, width=2.5)
    pen.text(x, y, number, 22)


def straggler(pen):
    pen.path("M6 104h20M4 122h14", stroke=WHITE, width=4)
    figures.leg(pen, (62, 138), (48, 162), (24, 154), shoe=BLUE, turn=80, thickness=13)
    figures.leg(pen, (80, 138), (100, 152), (96, 176), shoe=BLUE, thickness=13)
    figures.arm(pen, (92, 94), (116, 112), (134, 98))
    pen.oval(72, 114, 32, 34, GREEN)
    pen.path("M42 128Q72 142 102 128Q100 152 72 152Q46 152 42 128Z", SLATE, width=4)
    bib(pen, 80, 114, "2")
    figures.arm(pen, (56, 96), (34, 104), (38, 124))
    with pen.at(84, 52, 0.76, 10):
        cast.head(pen, "boy1", "worried")
        pen.path("M-3 29v9q6 8 12 0v-9", RED, width=2.5)
    cast.drop(pen, 26, 36)
    cast.drop(pen, 20, 66, 0.8)


def leader(pen):
    pen.path("M110 62h22M116 78h16", stroke=SLATE, width=THIN)
    figures.leg(pen, (72, 116), (92, 136), (116, 128), shoe=YELLOW, turn=-75, flip=True,
                thickness=11)
    figures.leg(pen, (62, 116), (38, 126), (36, 151), shoe=YELLOW, flip=True, thickness=11)
    figures.arm(pen, (50, 80), (28, 90), (12, 72), thickness=9)
    pen.path("M42 72L74 68L84 110L50 114Z", BLUE, width=4)
    pen.path("M50 112L84 108L88 124L50 128Z", WHITE, width=4)
    bib(pen, 62, 95, "1")
    figures.arm(pen, (76, 78), (98, 84), (100, 102), thickness=9)
    with pen.at(54, 44, 0.62, -10, flip=True):
        cast.head(pen, "boy2", "cheerful")


# The straggler's size also sets that of the spot in front of him where the flag may be dropped.
@picture("pao1.png", 134, 170, figure=straggler, scale=0.89)
@picture("pao2.png", 118, 142, figure=leader, scale=0.86)
def runner(pen, figure, scale):
    with pen.at(scale=scale):
        figure(pen)


@picture("flag.png", 170, 160)
def finish_flag(pen):
    """Wider than the runners: they take every touch on them, so a flag dropped on one must stick
    out to be picked up again."""
    cloth = "M14 14Q52 2 88 13T165 12V94Q126 104 88 95T14 96Z"
    pen.path(cloth, RED, stroke=None)
    with pen.clipped(cloth):
        pen.path("M14 76h156v30H14Z", WHITE, stroke=None)
        for column in range(13):
            pen.path(f"M{14 + column * 12} {76 + column % 2 * 12}h12v12h-12Z", INK, stroke=None)
    pen.path(cloth, width=4)
    pen.text(92, 45, "终点", 48, WHITE)
    pen.box(8, 10, 9, 146, tint(BROWN, 0.3), 4, width=THIN + 0.5)
    pen.oval(12.5, 10, 7, fill=YELLOW, width=THIN)


@picture("hua.png", 630, 260)
def plea(pen):
    """A flag that is dropped behind the balloon still shows through it."""
    with pen.at(opacity=0.88):
        comic.say(pen, 180, 66, "我怎样才能\n第一个到终点？", 32, (284, 168))
