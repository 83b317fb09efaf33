"""Derives the game's font from LXGW WenKai Bold: build_font.py SOURCE CHARACTERS OUTPUT

Nine questions put a target at a fixed position inside a gap of their text, so the advances below
are part of the rules: change one, and a target lands on top of a character.
"""

import sys
from pathlib import Path

from fontTools import subset
from fontTools.pens.boundsPen import BoundsPen
from fontTools.pens.recordingPen import DecomposingRecordingPen
from fontTools.pens.transformPen import TransformPen
from fontTools.pens.ttGlyphPen import TTGlyphPen
from fontTools.ttLib import TTFont

# All in ems.
FULL_WIDTH = 1.06
DIGIT = 0.39
NARROW = {" ": 0.22, ".": 0.20, ",": 0.30}  # a wider comma splits question 27's "50"
ASCII_CONDENSATION = 0.72
ASCENT, DESCENT = 1.10, 0.40

# The verses of question 16 are set 0.89 em apart, so ideographs are flattened until they clear.
IDEOGRAPH_HEIGHT = 0.92
IDEOGRAPH_MIDDLE = 0.36

# Where in its cell the middle of the ink goes. "、" would hug the left, where question 2 puts its
# number.
INK_MOVED = {"、": 0.575}
# The Martian script of question 3 has a letter of its own: 的 in a mirror.
MIRRORED = {"\ue000": "的"}

# The source font's name is reserved by its licence.
NAMES = {1: "Trick Exam Hand", 2: "Regular", 3: "TrickExamHand-Regular", 4: "Trick Exam Hand",
         6: "TrickExamHand-Regular"}
COPYRIGHT_AND_LICENCE = (0, 13, 14)


def fit(character, advance, ink_centre):
    """The new advance, and the horizontal stretch and shift of the ink."""
    if character in NARROW:
        return NARROW[character], 1, NARROW[character] / 2 - ink_centre
    if character.isascii() and character.isdigit():
        stretch = 1.1 * DIGIT / advance  # the side bearings give way first
        return DIGIT, stretch, (DIGIT - stretch * advance) / 2
    if character.isascii():
        return advance * ASCII_CONDENSATION, ASCII_CONDENSATION, 0
    if character in MIRRORED:
        return FULL_WIDTH, -1, (FULL_WIDTH + advance) / 2
    if character in INK_MOVED:
        return FULL_WIDTH, 1, FULL_WIDTH * INK_MOVED[character] - ink_centre
    if advance == 1:
        return FULL_WIDTH, 1, (FULL_WIDTH - advance) / 2
    return advance, 1, 0


def flatten(character):
    """The vertical stretch and shift of the ink."""
    if "\u3400" <= MIRRORED.get(character, character) <= "\u9fff":
        return IDEOGRAPH_HEIGHT, IDEOGRAPH_MIDDLE * (1 - IDEOGRAPH_HEIGHT)
    return 1, 0


def cut_down(font, characters):
    wanted = {ord(MIRRORED.get(character, character)) for character in characters}
    missing = wanted - font.getBestCmap().keys()
    if missing:
        sys.exit("The source font has no glyph for: " + " ".join(map(chr, sorted(missing))))
    options = subset.Options(layout_features=[], hinting=False, notdef_outline=True,
                             name_IDs=COPYRIGHT_AND_LICENCE)
    options.drop_tables += ["GSUB", "GPOS", "GDEF", "vhea", "vmtx", "FFTM", "meta", "BASE"]
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=wanted)
    subsetter.subset(font)


def refit(font, characters):
    """Gives every character a glyph of its own, fitted to its new advance."""
    em, sources, source_names = font["head"].unitsPerEm, font.getGlyphSet(), font.getBestCmap()
    glyphs = {".notdef": font["glyf"][".notdef"]}
    metrics = {".notdef": font["hmtx"][".notdef"]}
    names = {}
    for character in characters:
        source = sources[source_names[ord(MIRRORED.get(character, character))]]
        outline, bounds, pen = DecomposingRecordingPen(sources), BoundsPen(None), TTGlyphPen(None)
        source.draw(outline)
        outline.replay(bounds)
        left, _, right, _ = bounds.bounds or (0, 0, 0, 0)
        advance, stretch, shift = fit(character, source.width / em, (left + right) / 2 / em)
        height, lift = flatten(character)
        outline.replay(TransformPen(pen, (stretch, 0, 0, height, shift * em, lift * em)))
        name = names[ord(character)] = f"u{ord(character):04X}"
        glyphs[name] = pen.glyph()
        glyphs[name].recalcBounds(None)
        metrics[name] = (round(advance * em), getattr(glyphs[name], "xMin", 0))

    font.setGlyphOrder(list(glyphs))
    font["glyf"].glyphOrder, font["glyf"].glyphs = list(glyphs), glyphs
    font["hmtx"].metrics = metrics
    font["cmap"].tables = [table for table in font["cmap"].tables if table.format in (4, 12)]
    for table in font["cmap"].tables:
        table.cmap = names


def set_line_height(font):
    em = font["head"].unitsPerEm
    ascent, descent = round(ASCENT * em), round(DESCENT * em)
    hhea, os2 = font["hhea"], font["OS/2"]
    hhea.ascent, hhea.descent, hhea.lineGap = ascent, -descent, 0
    os2.sTypoAscender, os2.sTypoDescender, os2.sTypoLineGap = ascent, -descent, 0
    os2.usWinAscent, os2.usWinDescent = ascent, descent


def main(source, characters_file, output):
    characters = Path(characters_file).read_text(encoding="utf-8")
    font = TTFont(source, recalcTimestamp=False)
    cut_down(font, characters)
    refit(font, characters)
    set_line_height(font)
    for name_id, name in NAMES.items():
        font["name"].setName(name, name_id, 3, 1, 0x409)
    font.save(output)


if __name__ == "__main__":
    main(*sys.argv[1:])
