"""A schoolchild's pen: thick rounded outlines, flat fills and a slightly unsteady hand.

Coordinates are SVG's: pixels from the top-left corner, y downwards, angles in degrees clockwise.
One pixel is one design unit of the game.
"""

import math
import random
from contextlib import contextmanager
from xml.sax.saxutils import escape

from .palette import INK

LINE = 5
THIN = 3
# 600 finds the heaviest weight under either name. "bold" would thicken the one called Medium.
_FONT = 'font-family="LXGW WenKai" font-weight="600"'


def _smooth(points, closed):
    """Path data for a Catmull-Rom curve through the points."""
    count = len(points)

    def point(index):
        return points[index % count] if closed else points[min(max(index, 0), count - 1)]

    data = "M%.1f %.1f" % points[0]
    for i in range(count if closed else count - 1):
        (ax, ay), (bx, by), (cx, cy), (dx, dy) = (point(i + k) for k in (-1, 0, 1, 2))
        data += "C%.1f %.1f %.1f %.1f %.1f %.1f" % (
            bx + (cx - ax) / 6, by + (cy - ay) / 6, cx - (dx - bx) / 6, cy - (dy - by) / 6, cx, cy)
    return data + ("Z" if closed else "")


class Pen:
    """Draws one picture. Shapes take a `fill`, and `stroke` (None for no outline), `width`,
    `opacity` and `dash` as keywords."""

    def __init__(self, width, height):
        self.width, self.height = width, height
        self._parts = []
        self._scale = 1.0
        self._clips = 0

    def svg(self):
        return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{self.width}" '
                f'height="{self.height}" stroke-linecap="round" stroke-linejoin="round">'
                + "\n".join(self._parts) + "</svg>")

    # Shapes

    def path(self, data, fill=None, stroke=INK, width=LINE, opacity=1, dash=None):
        """Any SVG path, exactly as given."""
        style = f'fill="{fill or "none"}"'
        if stroke:
            # The pen stays nearly as thick when a figure is drawn larger or smaller.
            style += f' stroke="{stroke}" stroke-width="{width / self._scale ** 0.6:.2f}"'
        if dash:
            style += f' stroke-dasharray="{dash}"'
        if opacity != 1:
            style += f' opacity="{opacity}"'
        self._parts.append(f'<path d="{data}" {style}/>')

    def wash(self, colour, opacity=1):
        """Colours the whole picture."""
        self.path(f"M0 0h{self.width}v{self.height}H0Z", colour, stroke=None, opacity=opacity)

    def line(self, *points, **style):
        """Freehand straight strokes from point to point."""
        self.path(self._freehand(points), **style)

    def polygon(self, *points, fill=None, **style):
        self.path(self._freehand(points + points[:1]) + "Z", fill, **style)

    def curve(self, *points, **style):
        """A smooth open curve through the points."""
        self.path(_smooth(points, closed=False), **style)

    def blob(self, *points, fill=None, **style):
        """A smooth closed shape through the points."""
        self.path(_smooth(points, closed=True), fill, **style)

    def box(self, x, y, width_, height, fill=None, radius=10, **style):
        """A rectangle with rounded corners, from its top-left corner."""
        r = min(radius, width_ / 2, height / 2)
        right, bottom = x + width_, y + height
        sides = (((x + r, y), (right - r, y), (right, y)),
                 ((right, y + r), (right, bottom - r), (right, bottom)),
                 ((right - r, bottom), (x + r, bottom), (x, bottom)),
                 ((x, bottom - r), (x, y + r), (x, y)))
        data = "M%.1f %.1f" % sides[0][0]
        for (start, end, corner), following in zip(sides, sides[1:] + sides[:1]):
            data += self._stroke(start, end) + "Q%.1f %.1f %.1f %.1f" % (corner + following[0])
        self.path(data + "Z", fill, **style)

    def oval(self, x, y, rx, ry=None, fill=None, **style):
        """A freehand ellipse around (x, y)."""
        ry = ry or rx
        hand = random.Random(f"{rx:.0f} {ry:.0f}")
        points = []
        for step in range(12):
            reach = 1 + hand.uniform(-1, 1) * min(0.018, 1.5 / max(rx, ry))
            angle = step * math.pi / 6
            points.append((x + rx * reach * math.cos(angle), y + ry * reach * math.sin(angle)))
        self.blob(*points, fill=fill, **style)

    def dot(self, x, y, radius, fill=INK, opacity=1):
        """A filled circle without an outline."""
        self._parts.append(
            f'<circle cx="{x:.1f}" cy="{y:.1f}" r="{radius}" fill="{fill}" opacity="{opacity}"/>')

    def limb(self, *points, fill, thickness=16):
        """An outlined tube through the points: an arm, a leg, a tail, a handle."""
        data, undo = _smooth(points, closed=False), self._scale ** 0.6
        self.path(data, width=thickness * undo + 2 * LINE - 1)
        self.path(data, stroke=fill, width=thickness * undo)

    def star(self, x, y, radius, fill=None, points=5, inner=0.5, **style):
        """A star; with many points, a comic burst."""
        corners = []
        for step in range(2 * points):
            reach, angle = radius * (inner if step % 2 else 1), step * math.pi / points
            corners.append((x + reach * math.sin(angle), y - reach * math.cos(angle)))
        self.polygon(*corners, fill=fill, **style)

    def hatch(self, x, y, width_, height, colour, gap=14, width=THIN, opacity=1):
        """Slanted crayon strokes over a rectangle; use inside `clipped` to colour in a shape."""
        with self.clipped(f"M{x} {y}h{width_}v{height}h{-width_}Z"):
            strokes = (self._freehand(((left, y + height), (left + height, y)))
                       for left in range(int(x - height), int(x + width_), gap))
            self.path("".join(strokes), stroke=colour, width=width, opacity=opacity)

    def text(self, x, y, words, size, fill=INK, outline=None, outline_width=8, anchor="middle"):
        """One line of handwriting; (x, y) is its centre, or its "start" or "end" by `anchor`."""
        common = (f'x="{x:.1f}" y="{y + size * 0.36:.1f}" {_FONT} '
                  f'font-size="{size}" text-anchor="{anchor}" xml:space="preserve"')
        if outline:
            self._parts.append(f'<text {common} fill="{outline}" stroke="{outline}" '
                               f'stroke-width="{outline_width}">{escape(words)}</text>')
        self._parts.append(f'<text {common} fill="{fill}">{escape(words)}</text>')

    # Groups

    @contextmanager
    def at(self, x=0, y=0, scale=1, rotate=0, flip=False, opacity=1):
        """Draws the block with its origin at (x, y), scaled, turned and perhaps mirrored."""
        self._parts.append(f'<g transform="translate({x:.1f} {y:.1f}) rotate({rotate}) '
                           f'scale({-scale if flip else scale} {scale})" opacity="{opacity}">')
        self._scale *= scale
        yield
        self._scale /= scale
        self._parts.append("</g>")

    @contextmanager
    def clipped(self, data):
        """Keeps the block inside an SVG path."""
        self._clips += 1
        self._parts.append(f'<clipPath id="c{self._clips}"><path d="{data}"/></clipPath>'
                           f'<g clip-path="url(#c{self._clips})">')
        yield
        self._parts.append("</g>")

    # The unsteady hand

    def _freehand(self, points):
        return "M%.1f %.1f" % points[0] + "".join(map(self._stroke, points, points[1:]))

    @staticmethod
    def _stroke(start, end):
        """Path data from `start` to `end`. The wobble depends on the stroke's extent alone, so a
        shape that is drawn twice, or in two frames of an animation, wobbles alike."""
        dx, dy = end[0] - start[0], end[1] - start[1]
        length = math.hypot(dx, dy) or 1
        hand = random.Random(f"{dx:.0f} {dy:.0f}")
        sway = min(length * 0.025, 4) / length
        controls = []
        for along in (1 / 3, 2 / 3):
            aside = hand.uniform(-sway, sway)
            controls += [start[0] + dx * along - dy * aside, start[1] + dy * along + dx * aside]
        return "C%.1f %.1f %.1f %.1f %.1f %.1f" % (*controls, *end)
