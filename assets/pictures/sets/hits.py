"""What a wrong answer earns: the teacher's ruler, on a textbook held up too late."""

from kit import comic, figures, props
from kit.catalogue import picture
from kit.palette import BLUE, GREEN, ORANGE, RED, WHITE, YELLOW, tint
from kit.pen import THIN


@picture("hit01.png", 480, 480, victim="boy", cover=BLUE, noise="啪!")
@picture("hit02.png", 480, 480, victim="girl", cover=GREEN, noise="咚!")
def whack(pen, victim, cover, noise):
    pen.star(240, 240, 234, ORANGE, points=14, inner=0.8)
    pen.star(240, 240, 200, tint(YELLOW, 0.45), points=14, inner=0.82, stroke=None)

    with pen.at(150, 178, 1.12, rotate=8):
        figures.figure(pen, "teacher", "furious", (((-58, 70), (-70, 36)), ((58, 48), (84, 14))),
                       (((-30, 150), (-44, 178)), ((40, 140), (42, 172))), tilt=6)
        comic.anger(pen, -26, -40, 1.1)

    with pen.at(326, 276, 1.0, rotate=6):
        figures.figure(pen, victim, "crying", (((-62, 40), (-68, -12)), ((62, 40), (68, -12))),
                       (((-40, 122), (-26, 140)), ((40, 122), (26, 140))))
        pen.path("M0 -58L-70 -10L-74 -20L0 -68L74 -20L70 -10Z", WHITE, width=THIN)
        pen.path("M0 -60L-78 -20L-84 -38L0 -80L84 -38L78 -20Z", cover)
        pen.path("M0 -78v16", width=THIN)
        for side in (-1, 1):
            figures.hand(pen, side * 68, -14)

    pen.star(346, 190, 42, WHITE, points=8, inner=0.5, stroke=RED, width=4)
    with pen.at(241, 207, rotate=-11):
        props.ruler(pen, 160)
        figures.hand(pen, 0, 0)
    pen.path("M232 112Q262 128 274 172M226 142Q244 154 250 176", width=4)
    comic.seeing_stars(pen, (412, 204, 15), (420, 322, 12), (240, 340, 12))
    with pen.at(326, 108, rotate=12):
        comic.shout(pen, 0, 0, noise, 76, RED)
