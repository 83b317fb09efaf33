"""Lists the characters that the font must hold: collect_characters.py OUTPUT SOURCE_FOLDER...

The list is rewritten only when it changes, so that most edits do not rebuild the font.
"""

import re
import string
import sys
from pathlib import Path


def characters_in(folders):
    found = set(string.ascii_letters + string.digits + string.punctuation + " ")
    for folder in folders:
        for source in Path(folder).rglob("*"):
            if source.suffix in (".cpp", ".h", ".java"):
                text = source.read_text(encoding="utf-8")
                found.update(character for character in text if not character.isascii())
                found.update(chr(int(code, 16)) for code in re.findall(r"\\u([0-9A-Fa-f]{4})", text))
    return "".join(sorted(found))


def main(output, *folders):
    output, characters = Path(output), characters_in(folders)
    if not output.exists() or output.read_text(encoding="utf-8") != characters:
        output.write_text(characters, encoding="utf-8")


if __name__ == "__main__":
    main(*sys.argv[1:])
