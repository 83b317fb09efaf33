"""How a set of pictures announces what it draws."""

from .pen import Pen

FULL_SCREEN = (860, 1136)  # wide enough for a tablet's shape

_pictures = {}


def picture(name, width, height, **arguments):
    """Declares that the decorated function draws the file `name`. It is called with a pen and the
    `arguments`; stack the decorator to draw variants, such as a pressed look."""

    def declare(draw):
        if name in _pictures:
            raise ValueError(f"{name} is drawn twice")
        _pictures[name] = (draw, width, height, arguments)
        return draw

    return declare


def drawings():
    """Yields the name and the SVG text of every declared picture."""
    for name, (draw, width, height, arguments) in _pictures.items():
        pen = Pen(width, height)
        draw(pen, **arguments)
        yield name, pen.svg()
