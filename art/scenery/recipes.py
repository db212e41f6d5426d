"""The five themes and the sky."""
from common.recipe import Recipe
from scenery import models, sky, templates
from scenery.theme import LANE_COUNTS
from scenery.themes import desert, farm, highway, snow, town

THEMES = [town.THEME, highway.THEME, desert.THEME, farm.THEME, snow.THEME]


def _models(theme):
    folder = f'Models/Themes/{theme.name}'
    for name, builder in theme.blocks.items():
        yield Recipe(f'{folder}/{name}.glb', models.block, builder, triangles=4500)
    for lanes in LANE_COUNTS:
        yield Recipe(f'{folder}/Road{lanes}.glb', models.carriageway, theme, lanes, triangles=4000)
    yield Recipe(f'{folder}/Horizon.glb', models.horizon, theme, triangles=6500)
    yield Recipe(f'{folder}/LayBy.glb', models.lay_by, theme, triangles=9000)


def _templates(theme):
    folder = f'{templates.FOLDER}/{theme.name}'
    for variant, rows in zip(templates.VARIANTS, theme.chunks):
        for side, blocks in zip(templates.SIDES, rows):
            yield Recipe(f'{folder}/Rows/{side}{variant}.json', templates.row, theme, blocks, side)
        for lanes in LANE_COUNTS:
            yield Recipe(f'{folder}/Chunks/Lanes{lanes}{variant}.json', templates.chunk, theme, lanes, variant)
    for lanes in LANE_COUNTS:
        yield Recipe(f'Themes/{theme.name}/Lanes{lanes}.json', templates.lane_data, theme, lanes)
    for time in sky.CLOUD_COLOURS:
        yield Recipe(f'{folder}/Skyline{time}.json', templates.skyline, theme, time)
    yield Recipe(f'{folder}/Interrogation.json', templates.interrogation_set, theme)


def recipes():
    for time in sky.CLOUD_COLOURS:
        yield Recipe(f'Models/Themes/Sky{time}.glb', models.heavens, time, triangles=2200)
    for theme in THEMES:
        yield from _models(theme)
        yield from _templates(theme)
