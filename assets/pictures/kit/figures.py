"""The cast from head to toe, and loose limbs for the poses that a whole figure cannot strike.

A figure's origin is the middle of its head; standing, its soles are 190 below. A pose gives each
arm as (elbow, hand) and each leg as (knee, foot), the picture's left one first.
"""

from . import cast
from .palette import BLUE, BROWN, HAIR, PINK, PURPLE, RED, SKIN, SKY, WHITE, shade, tint
from .pen import THIN

STANDING = (((-17, 152), (-18, 180)), ((17, 152), (18, 180)))
RUNNING = (((-26, 150), (-60, 140)), ((42, 138), (44, 176)))
LEAPING = (((-40, 142), (-30, 172)), ((36, 146), (58, 166)))
ARMS_UP = (((-60, 42), (-78, 0)), ((60, 42), (78, 0)))

# Pictures that stand for both boys, or both girls, show a pupil whose hair is mostly covered.
_SHIRTS = {**cast.SHIRTS, "boy": SKY, "girl": PINK}


def hand(pen, x, y):
    pen.oval(x, y, 11, 11, SKIN, width=4)


def arm(pen, *points, sleeve=SKIN, thickness=11, skin=SKIN):
    """From the shoulder to a round hand at the last point."""
    pen.limb(*points, fill=sleeve, thickness=thickness)
    pen.oval(*points[-1], thickness * 0.72, fill=skin, width=3.5)


def leg(pen, *points, fill=SKIN, shoe=WHITE, thickness=12, turn=0, flip=False):
    """From the hip to a foot at the last point, toes to the right unless flipped or turned."""
    pen.limb(*points, fill=fill, thickness=thickness)
    with pen.at(*points[-1], thickness / 12, turn, flip):
        pen.path("M-8 -4Q2 -7 8 -3Q19 -1 18 8H-9Z", shoe, width=4)


def body(pen, who, arms, legs=STANDING):
    """Everything below the neck but the hands, which close over whatever they hold."""
    skirted = who.startswith("girl")
    for side, (knee, foot) in zip((-1, 1), legs):
        pen.limb((side * 15, 120), knee, foot, fill=SKIN if skirted else shade(BLUE, 0.45),
                 thickness=13 if skirted else 19)
        pen.oval(foot[0] + side * 6, foot[1] + 3, 18, 10, RED if skirted else BROWN, width=4)
    for side, (elbow, wrist) in zip((-1, 1), arms):
        pen.limb((side * 24, 58), elbow, wrist, fill=_SHIRTS[who], thickness=15)
    pen.path("M-34 122Q-40 46 -16 40H16Q40 46 34 122Q0 130 -34 122Z", _SHIRTS[who])
    if skirted:
        pen.path("M-33 106H33L47 138Q0 150 -47 138Z", PURPLE)
        pen.path("M-14 118l-5 24M14 118l5 24", width=THIN)
    pen.path("M0 52l-8 30l8 11l8 -11Z" if who == "teacher" else "M0 52l-13 24l11 -4l2 -10l2 10l11 4Z",
             RED, width=THIN)
    pen.path("M0 52L-17 40L-21 58ZM0 52L17 40L21 58Z", WHITE, width=THIN)


def figure(pen, who, mood, arms, legs=STANDING, tilt=0):
    body(pen, who, arms, legs)
    with pen.at(rotate=tilt):
        if who in ("boy", "girl"):
            _pupil(pen, who, mood)
        else:
            cast.head(pen, who, mood)
    for _, wrist in arms:
        hand(pen, *wrist)


def _pupil(pen, who, mood):
    hair = tint(HAIR, 0.12)
    if who == "girl":
        for flip in (False, True):
            with pen.at(flip=flip):
                pen.path("M40 -16Q78 -24 76 20Q74 34 82 42Q50 40 48 4Z", hair)
                pen.oval(49, -12, 6, 9, RED, width=THIN)
    cast.skull(pen)
    pen.path("M-45 2C-54 -64 54 -64 45 2L34 -16L24 -12L16 -22L2 -15L-8 -23L-22 -13L-33 -18Z", hair)
    cast.face(pen, mood)
