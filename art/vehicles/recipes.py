from common.recipe import Recipe
from vehicles import helicopter, kits, patrol, shop, styles, traffic
from vehicles.light_bars import LIGHT_BARS, light_bar
from vehicles.paints import PATROL_PAINTS, TRAFFIC_PAINTS

# The patrol car's 5,000 triangles are shared between its parts.
BODY_BUDGET, LIGHT_BAR_BUDGET, WHEELS_BUDGET = 3250, 700, 1050
SHOWROOM_PAINTS = 'Midnight', 'Tangerine', 'Forest', 'Lagoon', 'Cobalt', 'Cherry'  # tell the bodies' pictures apart


def recipes():
    yield Recipe('Models/Vehicles/Helicopter.glb', helicopter.helicopter, triangles=4000)
    yield Recipe('Models/Vehicles/RoadBlock.glb', helicopter.road_block, triangles=1000)
    for name, car in traffic.TRAFFIC.items():
        yield Recipe(f'Models/Vehicles/{name}.glb', traffic.road_model, *car, triangles=2500)
        yield Recipe(f'Models/Vehicles/{name}CloseUp.glb', traffic.close_up, *car, triangles=15000)
    # A pickup whose bed a story fills with its own cargo.
    yield Recipe('Models/Vehicles/PickupEmpty.glb', traffic.road_model, styles.PICKUP, kits.load_bed, triangles=2500)
    for (name, body), paint in zip(patrol.BODIES.items(), SHOWROOM_PAINTS):
        yield Recipe(f'Models/Patrol/Body{name}.glb', patrol.body, *body, triangles=BODY_BUDGET)
        yield Recipe(f'Sprites/Shop/Body{name}.png', shop.car_picture, name, PATROL_PAINTS[paint])
        # The shop shows each body in the paint that the player has on the car.
        for paint_name, each_paint in PATROL_PAINTS.items():
            yield Recipe(f'Sprites/Shop/Body{name}In{paint_name}.png', shop.car_picture, name, each_paint)
    for name, bar in LIGHT_BARS.items():
        yield Recipe(f'Models/Patrol/Lights{name}.glb', light_bar, bar, triangles=LIGHT_BAR_BUDGET)
        yield Recipe(f'Sprites/Shop/Lights{name}.png', shop.light_bar_picture, bar)
    for name, add_wheel in patrol.WHEELS.items():
        yield Recipe(f'Models/Patrol/Wheels{name}.glb', patrol.wheel_set, add_wheel, triangles=WHEELS_BUDGET)
        yield Recipe(f'Sprites/Shop/Wheels{name}.png', shop.wheel_picture, add_wheel)
    for name, paint in TRAFFIC_PAINTS.items():
        yield Recipe(f'Materials/Paints/{name}.json', paint.material)
    for name, paint in PATROL_PAINTS.items():
        yield Recipe(f'Materials/PatrolPaints/{name}.json', paint.material)
        yield Recipe(f'Sprites/Shop/Paint{name}.png', shop.car_picture, 'Cruiser', paint)
