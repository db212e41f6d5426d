from common.recipe import Recipe
from people.cast import CAST
from people.clips import clips
from people.figure import figure
from people.mugshots import mugshot


def recipes():
    yield Recipe('Models/People/Clips.glb', clips)
    for number, (name, person) in enumerate(CAST.items()):
        yield Recipe(f'Models/People/{name}.glb', figure, person, triangles=5000)
        yield Recipe(f'Sprites/Mugshots/{name}.png', mugshot, person, number)
