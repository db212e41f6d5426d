"""Runs one family's recipes, in plain Python or inside Blender: worker.py FAMILY PATTERN REPORT."""
import importlib
import json
import re
import sys
from pathlib import Path

from pipeline import ART, ASSETS

PROCESSES = 3
recipes = []  # inherited by the forked processes, since a recipe cannot be pickled


def write(index):
    """Returns whether the file changed."""
    recipe = recipes[index]
    data, remark = recipe.cook()
    target = ASSETS / recipe.path
    if target.exists() and target.read_bytes() == data:
        return False
    target.parent.mkdir(parents=True, exist_ok=True)
    target.write_bytes(data)
    print(f'  {recipe.path}: {len(data) / 1024:.0f} KB{remark}', flush=True)
    return True


def write_all():
    if 'bpy' in sys.modules:  # Blender's threads do not survive a fork
        return sum(map(write, range(len(recipes))))
    import multiprocessing  # merely importing it makes Blender crash as it quits
    with multiprocessing.get_context('fork').Pool(PROCESSES) as pool:
        return sum(pool.imap_unordered(write, range(len(recipes))))


def imported_sources():
    files = [Path(module.__file__) for module in list(sys.modules.values()) if getattr(module, '__file__', None)]
    return sorted(str(file.relative_to(ART)) for file in files if ART in file.parents)


def main(family, pattern, report):
    module = importlib.import_module(f'{family}.recipes')
    recipes.extend(recipe for recipe in module.recipes() if re.search(pattern, recipe.path))
    written = write_all()
    outputs = [recipe.path for recipe in recipes]
    Path(report).write_text(json.dumps({'outputs': outputs, 'written': written, 'modules': imported_sources()}))


if __name__ == '__main__':
    main(*sys.argv[-3:])
