"""Spoken words in a bubble."""

import math

from .palette import INK, WHITE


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
