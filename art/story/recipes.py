"""The props of the story levels' sets, which the scenery of the road does not have."""
import json

from common.recipe import Recipe
from scenery.kit.furniture import lantern
from story import bank, cemetery, roadside
from story.sets import built, hinged, prop

VAULT_HINGE = (-1.2, 0, .05)
GATE_HINGES = (-1.35, 0, 0), (1.35, 0, 0)


def gate():
    model = hinged(cemetery.gate_posts, lambda site: cemetery.gate_leaf(site, -1), GATE_HINGES[0], 'LeafLeft')
    model.add('LeafRight', built(cemetery.gate_leaf, 1), position=GATE_HINGES[1])
    return model


def llama(blanket, lying=False):
    model = prop(roadside.llama, blanket, lying)
    x, y, z = roadside.NECK
    model.add('Head', built(roadside.llama_head), position=(x, y - roadside.LYING * lying, z))
    return model


def llama_animator():
    """It chews and looks about, and sneezes: the head rears back and snaps down as the body jolts."""
    idle = {'loop': True, 'tracks': {
        'Head:rotation': [[0, [0, 0, 0]], [1.2, [-6, 14, 0], 'inOut'], [2.2, [-6, 14, 0]], [3.4, [4, -10, 3], 'inOut'],
                          [4.4, [4, -10, 3]], [5.4, [0, 0, 0], 'inOut']]}}
    sneeze = {'next': 'Llama-Idle', 'tracks': {
        'Head:rotation': [[0, [0, 0, 0]], [.5, [-26, 0, 0], 'out'], [.62, [-30, 0, 4]], [.72, [24, 0, -3], 'in'],
                          [.9, [14, 0, 0]], [1.5, [0, 0, 0], 'inOut']],
        'Prop:scale': [[0, [1, 1, 1]], [.5, [1, 1.04, 1]], [.72, [1.04, .94, 1.04]], [.9, [1, 1.02, 1]],
                       [1.2, [1, 1, 1], 'inOut']]}}
    document = {'type': 'AnimatorController', 'default': 'Llama-Idle',
                'states': {'Llama-Idle': idle, 'Llama-Sneeze': sneeze}}
    return json.dumps(document, indent=2) + '\n'


def llama_template(model):
    document = {'from': f'Models/Story/Roadside/{model}', 'Animator': {'controller': 'Animators/Llama'},
                'AnimatorHelper': {'animStates': ['Llama-Idle', 'Llama-Sneeze']}}
    return json.dumps(document, indent=2) + '\n'


def recipes():
    folder = 'Models/Story'
    yield Recipe(f'{folder}/Bank/Hall.glb', prop, bank.hall, triangles=3500)
    yield Recipe(f'{folder}/Cemetery/Ground.glb', prop, cemetery.ground, triangles=3500)
    yield Recipe(f'{folder}/Bank/Counter.glb', prop, bank.counter, triangles=3000)
    yield Recipe(f'{folder}/Bank/Vault.glb', hinged, bank.vault_frame, bank.vault_door, VAULT_HINGE, 'Door',
                 triangles=3000)
    yield Recipe(f'{folder}/Bank/MoneyBag.glb', prop, bank.money_bag, triangles=600)
    yield Recipe(f'{folder}/Bank/TicketMachine.glb', prop, bank.ticket_machine, triangles=600)
    yield Recipe(f'{folder}/Bank/QueuePost.glb', prop, bank.queue_post, triangles=400)
    for shape in ('Round', 'Cross', 'Slab'):
        yield Recipe(f'{folder}/Cemetery/Headstone{shape}.glb', prop, cemetery.headstone, shape, triangles=1200)
    yield Recipe(f'{folder}/Cemetery/Railing.glb', prop, cemetery.railing, triangles=1500)
    yield Recipe(f'{folder}/Cemetery/Gate.glb', gate, triangles=2500)
    yield Recipe(f'{folder}/Cemetery/Crypt.glb', prop, cemetery.crypt, triangles=2000)
    yield Recipe(f'{folder}/Cemetery/OpenGrave.glb', prop, cemetery.open_grave, triangles=1000)
    yield Recipe(f'{folder}/Cemetery/Shovel.glb', prop, cemetery.shovel, triangles=300)
    yield Recipe(f'{folder}/Cemetery/WateringCan.glb', prop, cemetery.watering_can, triangles=400)
    yield Recipe(f'{folder}/Cemetery/Footprints.glb', prop, cemetery.footprints, triangles=400)
    yield Recipe(f'{folder}/Cemetery/Bench.glb', prop, cemetery.bench, triangles=600)
    yield Recipe(f'{folder}/Cemetery/BareTree.glb', prop, cemetery.bare_tree, triangles=800)
    yield Recipe(f'{folder}/Cemetery/Lantern.glb', prop, lantern, 'charcoal', triangles=800)
    yield Recipe(f'{folder}/Roadside/Llama.glb', llama, 'teal', triangles=1500)
    yield Recipe(f'{folder}/Roadside/LlamaPink.glb', llama, 'rose', triangles=1500)
    yield Recipe(f'{folder}/Roadside/LlamaLying.glb', llama, 'lime', True, triangles=1500)
    yield Recipe('Animators/Llama.json', llama_animator)
    for model in ('Llama', 'LlamaPink', 'LlamaLying'):
        yield Recipe(f'Prefabs/Story/{model}.json', llama_template, model)
    yield Recipe(f'{folder}/Roadside/Tarp.glb', prop, roadside.tarp, triangles=1000)
