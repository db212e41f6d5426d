from common.recipe import Recipe
from people import templates
from people.cast import CAST
from people.clips import clips
from people.figure import figure
from people.mugshots import mugshot


def recipes():
    yield Recipe('Models/People/Clips.glb', clips)
    yield Recipe('Animators/Character.json', templates.animator)
    for number, (name, person) in enumerate(CAST.items()):
        yield Recipe(f'Models/People/{name}.glb', figure, person, triangles=5000)
        yield Recipe(f'Sprites/Mugshots/{name}.png', mugshot, person, number)
        if person.drives:
            yield Recipe(f'Characters/{name}.json', templates.driver, name)
