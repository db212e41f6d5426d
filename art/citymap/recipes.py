"""The city map: its ground, walls, cash and patrol car, its scene, and its element templates."""
from citymap import layout, models, scene
from common.recipe import Recipe


def recipes():
    yield Recipe('Models/CityMap/Ground.glb', models.ground, triangles=9000)
    yield Recipe('Models/CityMap/Land.glb', models.land, triangles=10)
    for order, _, _, length, along_x in layout.walls():
        yield Recipe(f'Models/CityMap/Wall{order}.glb', models.wall, length, along_x, triangles=3000)
    yield Recipe('Models/CityMap/CashPile.glb', models.pile, triangles=1500)
    yield Recipe('Models/CityMap/PatrolCar.glb', models.patrol_car, triangles=1200)
    yield Recipe('Scenes/CityMapScene.json', scene.city_map_scene)
    for order in layout.DISTRICTS:
        yield Recipe(f'Prefabs/CityMap/ZoneWall{order}.json', scene.wall_template, order)
    yield Recipe('Prefabs/CityMap/CrimeIcon.json', scene.crime_template)
    yield Recipe('Prefabs/CityMap/PatrolCar.json', scene.patrol_car_template)
    yield Recipe('Prefabs/CityMap/CashPile.json', scene.cash_template)
