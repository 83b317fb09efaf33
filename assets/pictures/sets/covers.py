"""What lies on top of the answer in questions 20 and 46. Each fills its grab box."""

from kit.catalogue import picture
from kit.palette import RED, SAND, WHITE, YELLOW, shade, tint
from kit.pen import THIN


@picture("zhe.png", 96, 58)
def sticky_note(pen):
    pen.path("M2 3L94 2V48L86 56L2 55Z", tint(YELLOW, 0.15), width=THIN)
    pen.path("M94 48Q90 50 87 49Q88 53 86 56Z", WHITE, width=2.5)


@picture("bao.png", 506, 49)
def masking_tape(pen):
    """Its warning and its loose corner are the invitation to pull."""
    tape = tint(SAND, 0.25)
    outline = "M4 6L466 5L498 43L5 44L11 37L3 31L11 24L3 18L11 12Z"
    pen.path(outline, tape, stroke=None)
    with pen.clipped(outline):
        for left in (0, 396):
            pen.hatch(left, 4, 110, 41, tint(RED, 0.6), gap=22, width=7)
    pen.path(outline, width=THIN)
    pen.path("M466 5Q470 24 456 38Q480 36 498 43Z", WHITE, width=THIN)
    pen.text(253, 24, "个人隐私  千万别撕", 25, shade(RED, 0.1))
