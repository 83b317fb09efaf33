"""The loading screen: a lesson that one pupil sleeps through."""

from kit import cast, comic, figures, props
from kit.catalogue import picture
from kit.palette import BLUE, BROWN, GREEN, PINK, RED, SAND, SKY, WHITE, YELLOW, shade, tint
from kit.pen import THIN


def lesson(pen):
    props.blackboard(pen, 0, 0, 520, 280)
    pen.text(150, 64, "今天考试!", 50, YELLOW)
    pen.curve((40, 102), (110, 98), (180, 104), (256, 98), stroke=PINK, width=4)
    pen.text(152, 156, "1 + 1 = 王", 44, WHITE)
    pen.text(120, 222, "认真你就输了", 26, SKY)
    pen.polygon((420, 90), (480, 90), (462, 40), stroke=WHITE, width=THIN)


def sleeper(pen):
    sleeve = cast.SHIRTS["boy1"]
    figures.body(pen, "boy1", (), (((-20, 150), (-26, 176)), ((20, 150), (26, 176))))
    for x in (-104, 88):
        pen.box(x, 80, 16, 108, shade(BROWN), 4)
    pen.box(-104, 80, 208, 48, BROWN, 6)
    pen.box(-120, 62, 240, 22, tint(BROWN, 0.3), 8)
    pen.limb((-30, 40), (-62, 52), (0, 54), fill=sleeve)
    pen.limb((30, 40), (62, 52), (10, 54), fill=sleeve)
    with pen.at(0, 2, rotate=-16):
        cast.head(pen, "boy1", "asleep")
        pen.path("M4 18Q20 2 36 8Q54 18 42 34Q26 44 4 18Z", tint(SKY), width=2.5, opacity=0.9)
    for y, x, colour in ((46, -122, RED), (30, -118, BLUE), (14, -124, YELLOW)):
        pen.box(x, y, 48, 16, colour, 4, width=THIN)
    pen.path("M-22 100h44", stroke=SAND)


@picture("load_student.png", 760, 900)
def room(pen):
    """The whole room rides on the pupil's picture, as it is drawn behind the teacher."""
    with pen.at(220, 8):
        lesson(pen)
    pen.oval(480, 566, 270, 22, tint(SAND, 0.2), stroke=None)
    with pen.at(372, 380, 0.98):
        sleeper(pen)
    for x, y, size in ((300, 350, 26), (274, 330, 34), (242, 322, 42)):
        pen.text(x, y, "z", size, tint(GREEN, 0.1))


@picture("load_teacher1.png", 400, 480, striking=False)
@picture("load_teacher2.png", 400, 480, striking=True)
def teacher(pen, striking):
    elbow, wrist = ((-56, 82), (-84, 92)) if striking else ((-60, 56), (-78, 18))
    with pen.at(262, 172, 1.48):
        figures.figure(pen, "teacher", "furious" if striking else "stern",
                       ((elbow, wrist), ((60, 84), (36, 108))), tilt=-8 if striking else 3)
        with pen.at(*wrist, rotate=150 if striking else 244):
            props.ruler(pen, 104)
            figures.hand(pen, 0, 0)
        if striking:
            comic.anger(pen, 30, -40)
            pen.path("M-92 30Q-116 50 -120 84M-80 48Q-96 60 -100 78", width=THIN)
