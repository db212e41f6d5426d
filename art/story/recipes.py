"""The props of the story levels' sets, which the scenery of the road does not have."""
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


def recipes():
    folder = 'Models/Story'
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
    yield Recipe(f'{folder}/Cemetery/BareTree.glb', prop, cemetery.bare_tree, triangles=800)
    yield Recipe(f'{folder}/Cemetery/Lantern.glb', prop, lantern, 'charcoal', triangles=800)
    yield Recipe(f'{folder}/Roadside/Llama.glb', prop, roadside.llama, triangles=1500)
    yield Recipe(f'{folder}/Roadside/LlamaPink.glb', prop, roadside.llama, 'rose', triangles=1500)
    yield Recipe(f'{folder}/Roadside/Tarp.glb', prop, roadside.tarp, triangles=1000)
