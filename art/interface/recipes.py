"""The interface kit: every sprite, drawn as SVG, by folder of assets/Sprites."""

import json

from common.recipe import Recipe
from interface import adverts, brand, hud, menu_icons, particles, reward_icons, story_icons, themes, tool_icons, verdict_icons, widgets
from interface.paint import shadowed
from interface.sprite import Sprite


def icons():
    table = tool_icons.ICONS | reward_icons.ICONS | verdict_icons.ICONS | menu_icons.ICONS | story_icons.ICONS
    # Tools also fill the unlock pop-up, so they carry more pixels; a story's verbs show at 150 at most.
    scales = {name: 2.5 for name in tool_icons.ICONS} | {name: 0.7 for name in story_icons.ICONS}
    return [Sprite(name, 152, 152, shadowed(5, draw()), scale=scales.get(name, 1.5)) for name, draw in table.items()]


FOLDERS = {
    "Widgets": widgets.sprites,
    "Icons": icons,
    "Hud": hud.sprites,
    "Themes": themes.sprites,
    "Particles": particles.sprites,
    "Adverts": adverts.sprites,
    "Brand": brand.sprites,
}


def settings(sprites):
    entries = ",\n".join(f'    "{sprite.name}": {json.dumps(sprite.settings())}' for sprite in sprites)
    return f"{{\n{entries}\n}}\n"


def recipes():
    for folder, make in FOLDERS.items():
        sprites = make()
        for sprite in sprites:
            yield Recipe(f"Sprites/{folder}/{sprite.name}.png", Sprite.png, sprite)
        yield Recipe(f"Sprites/{folder}/sprites.json", settings, sprites)
