"""Every character in a text of the game's sources has ink in word.ttf, in the folder ASSET_DIR.

This reaches the texts that show only now and then: prompts, dialogue, drawn names.
"""

import os
import pathlib
import re
import unittest

from fontTools.ttLib import TTFont

ROOT = pathlib.Path(__file__).resolve().parents[2]
LITERAL = re.compile(r'"((?:[^"\\\n]|\\.)*)"')
ESCAPE = re.compile(r"\\u([0-9a-fA-F]{4})|\\U([0-9a-fA-F]{8})")


def characters_of(source):
    texts = "".join(LITERAL.findall(source.read_text(encoding="utf-8")))
    return set(ESCAPE.sub(lambda match: chr(int(match[1] or match[2], 16)), texts))


class FontTest(unittest.TestCase):
    def test_every_character_of_the_game_has_ink(self):
        font = TTFont(pathlib.Path(os.environ["ASSET_DIR"], "word.ttf"))
        drawn = {chr(code) for code, name in font.getBestCmap().items()
                 if chr(code).isspace() or font["glyf"][name].numberOfContours}
        sources = [path for path in (ROOT / "Classes").rglob("*") if path.is_file()]
        missing = {source.name: characters_of(source) - drawn for source in sources}
        self.assertIn("G01.cpp", missing)
        self.assertEqual({name: lost for name, lost in missing.items() if lost}, {})


if __name__ == "__main__":
    unittest.main()
