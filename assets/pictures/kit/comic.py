"""The language of the comics: bubbles, shouts, stars and flashes."""

import math

from .palette import INK, ORANGE, RED, WHITE, YELLOW
from .pen import THIN


def say(pen, x, y, words, size, speaker, colour=INK):
    """A bubble around (x, y) that fits the words; its tail ends at the point `speaker`."""
    lines, pitch = words.split("\n"), size * 1.2
    spread = (len(lines) - 1) * pitch / 2
    half_width, half_height = (max(map(len, lines)) + 1) * size / 2, size + spread
    root_x = min(max(speaker[0], x - half_width + size), x + half_width - size)
    angle = math.atan2(speaker[1] - y, speaker[0] - root_x)
    across_x, across_y = -math.sin(angle) * size / 2, math.cos(angle) * size / 2
    tail = f"M{root_x + across_x} {y + across_y}L{speaker[0]} {speaker[1]}" \
           f"L{root_x - across_x} {y - across_y}Z"
    # The outlines first, twice as thick: the fills then hide where the two shapes meet.
    for style in ({"width": 8}, {"stroke": None}):
        pen.path(tail, WHITE, **style)
        pen.box(x - half_width, y - half_height, 2 * half_width, 2 * half_height, WHITE, size * 0.7,
                **style)
    for row, line in enumerate(lines):
        pen.text(x, y - spread + row * pitch, line, size, colour)


def shout(pen, x, y, words, size, colour=ORANGE):
    """Fat poster lettering with an ink outline and a shadow."""
    fat = size / 30
    pen.text(x + fat * 0.6, y + fat, words, size, INK, INK, fat + 9)
    pen.text(x, y, words, size, INK, INK, fat + 9)
    pen.text(x, y, words, size, colour, colour, fat)


def anger(pen, x, y, size=1):
    """The throbbing vein of the comics."""
    for turn in range(15, 360, 90):
        with pen.at(x, y, size, turn):
            pen.path("M4 -14Q4 -4 14 -4", stroke=RED, width=4)


def seeing_stars(pen, *places):
    for x, y, radius in places:
        with pen.at(x, y, rotate=x):
            pen.star(0, 0, radius, YELLOW, width=THIN)


def sparkle(pen, x, y, radius, fill=YELLOW):
    pen.star(x, y, radius, fill, points=4, inner=0.36, width=2.5)


def bolt(pen, x, y, fill, size=1, rotate=0):
    """A flash of lightning."""
    with pen.at(x, y, size, rotate):
        pen.path("M2 -24L-13 4H-2L-7 25L13 -6H2L11 -24Z", fill, width=THIN)


def sunburst(pen, x, y, reach, spread, fill, rays=15, opacity=1):
    """Rays around (x, y), each `spread` wide at its far end."""
    for ray in range(rays):
        with pen.at(x, y, rotate=ray * 360 / rays):
            pen.path(f"M0 0L{-spread / 2} {-reach}h{spread}Z", fill, stroke=None, opacity=opacity)
