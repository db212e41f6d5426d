from common.recipe import Recipe
from people import templates
from people.cast import CAST
from people.clips import clips
from people.figure import figure
from people.firstperson import first_person_arms
from people.mugshots import mugshot
from people.props import taser_model

SUSPECT = 'Trucker'


def recipes():
    yield Recipe('Models/People/Clips.glb', clips)
    yield Recipe('Animators/Character.json', templates.animator)
    for number, (name, person) in enumerate(CAST.items()):
        yield Recipe(f'Models/People/{name}.glb', figure, person, triangles=5000)
        yield Recipe(f'Sprites/Mugshots/{name}.png', mugshot, person, number)
        if person.drives:
            yield Recipe(f'Characters/{name}.json', templates.driver, name, person)
    yield Recipe('Models/People/OfficerArms.glb', first_person_arms, triangles=3000)
    yield Recipe('Models/Props/Taser.glb', taser_model, triangles=1000)
    yield Recipe('Animators/OfficerArms.json', templates.arms_animator)
    yield Recipe('Animators/Standing.json', templates.standing_animator)
    yield Recipe('Animators/Cop.json', templates.cop_animator)
    yield Recipe('Prefabs/Story/OfficerArms.json', templates.officer_arms)
    yield Recipe('Prefabs/Story/Cop.json', templates.cop)
    yield Recipe('Prefabs/Story/Suspect.json', templates.suspect, SUSPECT)
    yield Recipe('Prefabs/Story/Digger.json', templates.digger, 'Farmer')
    yield Recipe('Prefabs/Story/BagCarrier.json', templates.bag_carrier, 'Robber')
