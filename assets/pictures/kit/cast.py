"""The cast: the teacher and the four candidates.

A head is drawn around the origin, about 110 wide and 120 high with its hair; place and size it
with `pen.at`. `face` and `skull` also serve for the extras who appear only once.
"""

from .palette import (BLUE, BROWN, GREEN, GREY, HAIR, INK, ORANGE, PINK, PURPLE, RED, SKIN, SKY,
                      SLATE, WHITE, YELLOW, tint)
from .pen import THIN

CANDIDATES = ("boy1", "boy2", "girl1", "girl2")
SHIRTS = {"boy1": GREEN, "boy2": BLUE, "girl1": PINK, "girl2": ORANGE, "teacher": SLATE}

# A candidate's mood with 1, 2, 3, 4 and 5 lives.
MOODS_BY_LIVES = ("battered", "crying", "worried", "calm", "cheerful")


def skull(pen, skin=SKIN):
    for side in (-1, 1):
        pen.oval(side * 44, 8, 8, 10, skin, width=4)
    pen.path("M-43 -4C-43 -56 43 -56 43 -4C46 30 26 45 0 45C-26 45 -46 30 -43 -4Z", skin)


def drop(pen, x, y, size=1):
    """A bead of sweat or a tear."""
    with pen.at(x, y, size):
        pen.path("M0 -10Q9 2 6 7Q0 13 -6 7Q-9 2 0 -10Z", SKY, width=2.5)


def plaster(pen, x, y, rotate=-25):
    with pen.at(x, y, rotate=rotate):
        pen.box(-14, -6, 28, 12, tint(ORANGE), 5, width=2.5)
        pen.path("M-4 -5v10M4 -5v10", width=1.5)


def _both(pen, data, **style):
    """A feature on the right of the face, and its mirror image."""
    for flip in (False, True):
        with pen.at(flip=flip):
            pen.path(data, **{"width": 4, **style})


def _open_eyes(pen, radius=5.5):
    for x in (-17, 17):
        pen.dot(x, 6, radius)
        pen.dot(x + 1.8, 4, radius / 3, WHITE)


def _wide_eyes(pen):
    for x in (-17, 17):
        pen.oval(x, 4, 11, 12, WHITE, width=THIN)
        pen.dot(x, 5, 3)


def _cheerful(pen):
    _both(pen, "M9 8Q17 -4 25 8")
    pen.path("M-14 19Q0 22 14 19Q12 37 0 37Q-12 37 -14 19Z", RED, width=3.5)


def _calm(pen):
    _open_eyes(pen)
    pen.path("M-10 24Q0 33 10 24", width=4)


def _worried(pen):
    _open_eyes(pen, 4.5)
    _both(pen, "M9 -8L25 -2", width=3.5)
    pen.path("M-13 29q4 -6 9 -1t9 0t8 1", width=3.5)
    drop(pen, 38, -8)


def _crying(pen):
    _both(pen, "M18 9Q22 22 21 38", stroke=SKY, width=10)
    _both(pen, "M26 -1L10 6L26 9")
    pen.path("M-11 36Q-10 19 0 19Q10 19 11 36Q0 33 -11 36Z", RED, width=3.5)


def _battered(pen):
    pen.dot(-17, 5, 14, PURPLE)
    pen.path("M-25 6h16M11 -1l13 13M24 -1l-13 13", width=4)
    pen.path("M-15 33Q-8 19 4 23Q14 24 16 33Q0 37 -15 33Z", INK, width=3)
    pen.path("M-5 23v6h6v-6Z", WHITE, stroke=None)
    pen.path("M4 16v6", stroke=RED, width=4)
    plaster(pen, 30, 24)


def _shocked(pen):
    _wide_eyes(pen)
    pen.oval(0, 30, 8, 9, RED, width=3.5)


def _stern(pen):
    _open_eyes(pen, 4)
    _both(pen, "M7 -7L29 -14", width=6)
    pen.path("M-10 35Q0 29 10 35", width=4)


def _furious(pen):
    _wide_eyes(pen)
    _both(pen, "M5 -4L30 -16", width=7)
    pen.box(-15, 26, 30, 13, WHITE, 4, width=THIN)
    pen.path("M-5 27v11M5 27v11", width=2)


def _asleep(pen):
    _both(pen, "M9 5Q17 13 25 5")
    pen.oval(2, 29, 6, 7, RED, width=THIN)


_MOODS = {"cheerful": _cheerful, "calm": _calm, "worried": _worried, "crying": _crying,
          "battered": _battered, "shocked": _shocked, "stern": _stern, "furious": _furious,
          "asleep": _asleep}


def face(pen, mood):
    """Cheeks, eyes and mouth; `mood` is a key of `_MOODS`, or None for a blank face."""
    if mood:
        for x in (-30, 30):
            pen.dot(x, 20, 7, PINK, opacity=0.7)
        _MOODS[mood](pen)


def _boy1(pen, mood):
    """The freckled scamp with a crew cut."""
    skull(pen)
    pen.path("M-44 -2L-49 -30L-37 -30L-37 -49L-23 -43L-15 -59L-3 -48L9 -61L17 -46L32 -53L34 -35"
             "L48 -33L44 -2L35 -20Q0 -29 -35 -20Z", HAIR)
    for x, y in ((-33, 16), (-28, 21), (33, 16), (28, 21)):
        pen.dot(x, y, 1.4, BROWN)
    face(pen, mood)


def _boy2(pen, mood):
    """The heart-throb with a golden quiff."""
    skull(pen)
    pen.path("M-44 4C-58 -30 -40 -52 -18 -53C0 -68 34 -62 52 -54Q46 -47 41 -45Q56 -26 44 4"
             "Q40 -14 30 -26Q6 -8 -22 -15Q-14 -19 -12 -25Q-34 -20 -44 4Z", YELLOW)
    pen.path("M-16 -40Q6 -52 28 -48", stroke=ORANGE, width=THIN)
    face(pen, mood)


def _girl1(pen, mood):
    """The class beauty with long hair and a bow."""
    pen.path("M-46 -20C-58 10 -50 30 -56 50Q-40 62 -22 50H22Q40 62 56 50C50 30 58 10 46 -20Z", BROWN)
    skull(pen)
    pen.path("M-47 10C-60 -68 60 -68 47 10Q36 -8 8 -28Q-14 -8 -36 -10Q-42 -2 -47 10Z", BROWN)
    with pen.at(28, -46, rotate=25):
        pen.path("M0 0L-19 -11Q-23 0 -19 11ZM0 0L19 -11Q23 0 19 11Z", RED, width=3.5)
        pen.oval(0, 0, 5, 5, RED, width=THIN)
    _both(pen, "M25 3l6 -4", width=2.5)
    face(pen, mood)


def _girl2(pen, mood):
    """The bookworm with two buns and a straight fringe."""
    for side in (-1, 1):
        pen.oval(side * 39, -42, 16, 16, HAIR)
    skull(pen)
    pen.path("M-45 8C-56 -66 56 -66 45 8L36 -14H14L11 -23L7 -14H-36Z", HAIR)
    _both(pen, "M26 -45L40 -31", stroke=RED, width=6)
    face(pen, mood)


def _teacher(pen, mood):
    """Three hairs combed over, spectacles and a moustache."""
    _both(pen, "M38 -28Q58 -26 54 -10Q58 0 44 4Z", fill=GREY)
    skull(pen)
    pen.path("M-34 -30Q-10 -62 26 -44M-30 -25Q-4 -50 32 -35M-6 -44Q-4 -60 10 -60", width=THIN)
    face(pen, mood)
    _both(pen, "M4 -4h27v15q0 6 -6 6h-15q-6 0 -6 -6ZM31 0l11 -2M0 2h4", width=THIN)
    _both(pen, "M0 19Q14 16 22 28Q8 29 0 24Z", fill=SLATE, width=2.5)


_HEADS = {"boy1": _boy1, "boy2": _boy2, "girl1": _girl1, "girl2": _girl2, "teacher": _teacher}


def head(pen, who, mood):
    _HEADS[who](pen, mood)
    if mood == "battered":
        pen.path("M-28 -44C-34 -68 -6 -72 -6 -48Z", PINK, width=4)
        plaster(pen, -18, -57, 30)


def bust(pen, who, mood):
    """Head and shoulders, reaching from 68 above the origin to 70 below."""
    pen.path("M-40 70Q-40 42 -14 40H14Q40 42 40 70Z", SHIRTS[who])
    _both(pen, "M0 50L16 40L20 55Z", fill=WHITE, width=THIN)
    pen.path("M0 50l-6 16h12Z", RED, width=2.5)
    head(pen, who, mood)
