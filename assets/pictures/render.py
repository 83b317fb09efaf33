"""Renders one set of pictures: render.py SET OUTPUT_FOLDER [LIST_FILE]

SET names a module in sets/. LIST_FILE receives the names of the files that were written.
"""

import importlib
import subprocess
import sys
from pathlib import Path

from kit import catalogue


def main(set_name, folder, list_file=None):
    importlib.import_module(f"sets.{set_name}")
    Path(folder).mkdir(parents=True, exist_ok=True)
    names = []
    for name, svg in catalogue.drawings():
        subprocess.run(["rsvg-convert", "--output", Path(folder, name)], input=svg.encode(),
                       check=True)
        names.append(name)
    if list_file:
        Path(list_file).write_text("\n".join(names) + "\n", encoding="utf-8")


if __name__ == "__main__":
    main(*sys.argv[1:])
