"""The crayon box. Every picture takes its colours from here."""

INK = "#33291f"
WHITE = "#fffdf6"
PAPER = "#fbf1d8"
SAND = "#ecd6a2"
GREY = "#b8b4aa"
SLATE = "#5d6470"
SKIN = "#ffd9b0"
PINK = "#f7a1a8"
RED = "#e8533f"
ORANGE = "#f9a63a"
YELLOW = "#ffdb57"
LIME = "#b5dc6e"
GREEN = "#5fae5c"
BOARD = "#27493d"
SKY = "#a9ddf0"
BLUE = "#4a9bd8"
PURPLE = "#9a7bc8"
BROWN = "#a96f3e"
HAIR = "#4a3628"


def mix(colour, other, share):
    """`colour` with the given share of `other` stirred in."""
    channels = (
        round(int(colour[i:i + 2], 16) * (1 - share) + int(other[i:i + 2], 16) * share)
        for i in (1, 3, 5)
    )
    return "#" + "".join(f"{channel:02x}" for channel in channels)


def shade(colour, share=0.2):
    return mix(colour, INK, share)


def tint(colour, share=0.5):
    return mix(colour, WHITE, share)
