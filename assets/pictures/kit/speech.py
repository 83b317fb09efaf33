"""One spoken line in a bubble."""

import math

from .palette import WHITE


def say(pen, x, y, words, size, speaker):
    """A bubble around (x, y) that fits the words; its tail ends at the point `speaker`."""
    half_width, half_height = (len(words) + 1) * size / 2, size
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
    pen.text(x, y, words, size)
