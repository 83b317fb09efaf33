"""The talk with the invigilator: the bubble, the speakers, and what the mirror shows."""

from kit import cast, comic
from kit.catalogue import picture
from kit.palette import (BLUE, BROWN, PINK, PURPLE, RED, SKIN, SKY, WHITE, YELLOW, shade, tint)
from kit.pen import LINE, THIN


@picture("say.png", 634, 293)
def bubble(pen):
    """Its top edge is drawn low, which leaves the gags' longer hand in sight."""
    pen.box(5, 36, 624, 250, WHITE, 40)


@picture("enter.png", 44, 36)
def next_line_mark(pen):
    """White, because the game tints it."""
    pen.path("M8 8H36L22 28Z", WHITE, stroke=WHITE, width=8)


@picture("head_teacher.png", 152, 212, colour=tint(PURPLE, 0.5), who="teacher")
@picture("head_man.png", 152, 212, colour=tint(YELLOW, 0.3), who=None)
def speaker(pen, colour, who):
    """A badge that points down at the bubble; the game adds the candidate's portrait itself."""
    pen.path("M26 30H126Q147 30 147 51V149Q147 170 126 170H96L76 206L56 170H26Q5 170 5 149V51"
             "Q5 30 26 30Z", colour)
    if who:
        with pen.at(76, 103, 0.95):
            cast.bust(pen, who, "stern")


@picture("cj.png", 620, 1120)
def mirror(pen):
    """The school's full-length mirror, cracked by the sight. Its foot is behind the bubble."""
    pen.box(6, 22, 608, 960, BROWN, 30)
    glass = "M70 58H550Q580 58 580 88V950H40V88Q40 58 70 58Z"
    pen.path(glass, tint(SKY, 0.55))
    with pen.clipped(glass):
        comic.sunburst(pen, 310, 560, 700, 140, tint(SKY, 0.1))
        for i, x in enumerate(range(62, 570, 26)):
            pen.line((x, 58), (x, 150 + i * 37 % 70), stroke=tint(PURPLE, 0.25), width=4)
        pen.path("M580 250l-46 26l-8 34l-34 18M534 276l-36 -10M526 310l20 44M40 470l40 -16l22 -36"
                 "M80 454l26 20", width=THIN)
    pen.path(glass)
    for x, y, words, turn in ((96, 320, "?!", -14), (520, 440, "!!", 12)):
        with pen.at(x, y, rotate=turn):
            pen.text(0, 0, words, 76, RED, outline=WHITE)
    pen.box(215, 8, 190, 58, YELLOW, 14)
    pen.text(310, 37, "仪容镜", 40)


@picture("heads_man.png", 330, 330, who="boy1")
@picture("head_girl.png", 330, 330, who="girl2")
def dismayed_head(pen, who):
    """The candidate's face, squared off into the character 囧."""
    with pen.at(165, 188, 2.65):
        cast.head(pen, who, None)
        pen.box(-41, -17, 82, 64, SKIN, 7, width=7)
        for flip in (False, True):
            with pen.at(flip=flip):
                pen.dot(29, 26, 7, PINK, opacity=0.7)
                pen.path("M9 -8Q12 6 29 11", width=8)
        pen.path("M-14 46V22H14V46Z", tint(RED, 0.25), width=7)
        cast.drop(pen, 52, 30, 0.8)


@picture("body.png", 230, 270)
def trunk(pen):
    """The neck is 10 left of the middle, under the head; the shorts spread to meet the legs."""
    with pen.at(115, 135):
        pen.box(-32, -130, 44, 40, SKIN)
        pen.path("M-70 46H70L106 108L36 126L0 94L-36 126L-106 108Z", shade(BLUE, 0.1))
        pen.path("M-34 -112H16Q62 -110 92 -78L66 -44L74 58Q0 72 -72 58L-62 -40L-92 -66"
                 "Q-70 -108 -34 -112Z", cast.SHIRTS["boy1"])
        with pen.at(-10, -92):
            pen.path("M0 0L-14 46L0 60L14 46Z", RED, width=4)
            pen.path("M0 0L-30 -22L-38 10ZM0 0L30 -22L38 10Z", WHITE, width=4)
        pen.box(18, -24, 32, 34, radius=5, width=THIN)


def hand_on_limb(pen, *limb, turn=0):
    """A bare limb through the points, ending in an open hand that hangs from the last of them."""
    for colour, extra in ((None, 2 * LINE), (SKIN, 0)):
        # All outlines first, then all skin, so that limb, palm and fingers become one shape.
        ink = {"stroke": colour} if colour else {}
        pen.curve(*limb, width=26 + extra, **ink)
        with pen.at(*limb[-1], rotate=turn):
            pen.path("M0 6v2", width=44 + extra, **ink)
            pen.path("M-14 16l-9 25M-4 18l-3 30M6 18l4 29M15 14l11 22M-14 2l-21 10", width=10 + extra,
                     **ink)


@picture("hand_right.png", 120, 320)
def long_limb(pen):
    """Serves as an arm and as a leg. It ends not far below the middle, clear of the bubble."""
    hand_on_limb(pen, (50, 36), (66, 110), (62, 182))


@picture("hand_left.png", 120, 320)
def short_leg(pen):
    with pen.at(120, flip=True):
        hand_on_limb(pen, (50, 36), (62, 80), (62, 128))


@picture("hand_right_short.png", 180, 240)
def short_arm(pen):
    with pen.at(180, flip=True):
        hand_on_limb(pen, (84, 36), (102, 58), (116, 72), turn=-30)
