"""The story levels: for each story its scene, its level asset and the models of its set, from one staging file."""
from common.recipe import Recipe
from stories import cemetery, heist, kit, paramedic, pickup, pool, sets, tank, ufo

STORIES = (heist, pickup, cemetery, paramedic, pool, tank, ufo)


def recipes():
    yield Recipe('Models/Story/Sets/BankHall.glb', sets.bank_hall_model, triangles=9000)
    yield Recipe('Models/Story/Sets/Churchyard.glb', sets.cemetery_ground_model, triangles=6000)
    for name, model, triangles in kit.MODELS:
        yield Recipe(f'Models/Story/Sets/{name}.glb', model, triangles=triangles)
    for module in STORIES:
        for path, text in module.story().files():
            yield Recipe(path, lambda text=text: text)
