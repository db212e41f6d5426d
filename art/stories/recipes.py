"""The story levels: for each story its scene, its level asset and the models of its set, from one staging file."""
from common.recipe import Recipe
from stories import cemetery, chase, construction, heist, hostage, kit, paramedic, pickup, pool, sets, sites, tank, ufo

STORIES = (heist, pickup, cemetery, paramedic, pool, tank, ufo, chase, construction, hostage)


def recipes():
    yield Recipe('Models/Story/Sets/BankHall.glb', sets.bank_hall_model, triangles=9000)
    yield Recipe('Models/Story/Sets/Churchyard.glb', sets.cemetery_ground_model, triangles=6000)
    for name, model, triangles in kit.MODELS:
        yield Recipe(f'Models/Story/Sets/{name}.glb', model, triangles=triangles)
    yield Recipe('Models/Story/Sets/BuildingSite.glb', sites.building_site_model, triangles=12000)
    yield Recipe('Models/Story/Sets/CraneLoad.glb', sites.crane_load_model, triangles=600)
    yield Recipe('Models/Story/Sets/Ramp.glb', sites.ramp_model, triangles=600)
    yield Recipe('Models/Story/Sets/PizzaBox.glb', sites.pizza_box_model, triangles=200)
    yield Recipe('Models/Story/Sets/LunchTable.glb', sites.lunch_table_model, triangles=1200)
    yield Recipe('Models/Story/Sets/Cordon.glb', sites.cordon_model, triangles=1500)
    for module in STORIES:
        for path, text in module.story().files():
            yield Recipe(path, lambda text=text: text)
