"""The map's scene and element templates, written from the layout so that the streets, the walls and the camera agree."""
import json
import math

from citymap import layout

PITCH, YAW, DISTANCE = 50, 16, 40  # the camera looks down from the south-south-west
OVERVIEW = 18                       # orthographic half height once the visit's zoom-out is over
LOCKED_COLOUR = '#9c97c4'           # lavender: the district keeps its light and dark but loses its hue
FRONT_SHIFT = 4.2                   # metres
UNLOCKED_COLOUR = '#ffffff'
INK = '#1b1f4b'                     # the interface's ink, which outlines the routes


def _round(values):
    return [round(value, 2) for value in values]


def camera_offset():
    """From a point on the ground to the camera that looks at it."""
    pitch, yaw = math.radians(PITCH), math.radians(YAW)
    forward = (math.sin(yaw) * math.cos(pitch), -math.sin(pitch), math.cos(yaw) * math.cos(pitch))
    return tuple(-DISTANCE * axis for axis in forward)


def bounds():
    """Wide enough for every glide target, and for every target plus the offset, so that no glide ends outside."""
    dx, _, dz = camera_offset()
    return {'minX': layout.X0 + min(0, dx), 'maxX': -layout.X0 + max(0, dx),
            'minZ': layout.Z0 + min(0, dz), 'maxZ': -layout.Z0 + max(0, dz)}


def _streets():
    children = []
    for column in range(layout.COLUMNS + 1):
        children.append({'name': f'Along{column}', 'position': _round([layout.street_x(column), -.1, 0]),
                         'BoxCollider': {'size': _round([layout.STREET, .2, layout.DEPTH])}})
    for row in range(layout.ROWS + 1):
        children.append({'name': f'Across{row}', 'position': _round([0, -.1, layout.street_z(row)]),
                         'BoxCollider': {'size': _round([layout.WIDTH, .2, layout.STREET])}})
    return {'name': 'Streets', 'NavMeshSurface': {'reach': 'CHILDREN', 'agentRadius': .45, 'cellSize': .15},
            'children': children}


def _lot(name, x, z, district):
    lot = {'name': f'{name}', 'from': f'Models/Themes/Town/{name}', 'position': _round([x, 0, z]),
           'rotation': [0, -90, 0], 'scale': layout.LOT_SCALE}
    if district is not None:
        lot['CityLockedItem'] = {'lockedColour': LOCKED_COLOUR, 'unlockedColour': UNLOCKED_COLOUR}
    return lot


def _blocks():
    blocks, items = [], {order: [] for order in layout.DISTRICTS}
    centre_x, centre_z = -12.2, -1.15  # of a town lot in its own model, whose buildings stand along -x
    for column in range(layout.COLUMNS):
        for row in range(layout.ROWS):
            x, z = layout.block_centre(column, row)
            district = layout.district_of(column, row)
            for side in (0, 1):
                name = layout.LOTS[(column * 7 + row * 3 + side * 5) % len(layout.LOTS)]
                # Turned to face the street to the south: the model's -x becomes -z.
                lot_x = x + (side - .5) * layout.LOT_WIDTH + centre_z * layout.LOT_SCALE
                # The buildings stand at the back of a lot: shifted south, they line the street in front.
                lot_z = z - layout.BLOCK_DEPTH / 2 + layout.LOT_DEPTH / 2 - centre_x * layout.LOT_SCALE - FRONT_SHIFT
                lot = _lot(name, lot_x, lot_z, district)
                lot['name'] = f'Lot{column}{row}{side}'
                blocks.append(lot)
                if district is not None:
                    items[district].append('Lots/' + lot['name'])
    return blocks, items


def _walls(items):
    walls = []
    for order, x, z, length, along_x in layout.walls():
        walls.append({
            'name': f'Wall{order}', 'from': f'Prefabs/CityMap/ZoneWall{order}', 'position': _round([x, 0, z]),
            'LockedZone': {'unlockOrder': order, 'lockedItems': items[order]},
        })
    return walls


def _lesson():
    """The money lesson's overlay: a blocker while it decides, then a dimming with a hand on the collect button."""
    return {
        'name': 'MoneyLesson', 'Canvas': {'sortingOrder': 5},
        'MapFTUE': {'inputBlocker': 'Blocker', 'fade': 'Dimming', 'hand': 'LessonHand'},
        'children': [
            {'name': 'Blocker', 'Image': {'color': '#00000000', 'blocksPointer': True}},
            {'name': 'Dimming', 'from': 'Prefabs/Widgets/Veil', 'active': False, 'children': [
                {'name': 'Collect', 'from': 'Prefabs/Widgets/ButtonGreen',
                 'RectTransform': {'anchor': 'BOTTOM', 'position': [0, 420], 'pivot': 0.5},
                 'Button': {'onClick': 'OnCollectPressed'},
                 'overrides': {'Label': {'UITextLookup': {'stringKey': 'CityMap.Collect'}}}}]},
            {'name': 'LessonHand', 'from': 'Prefabs/Hud/Hand', 'active': False,
             'RectTransform': {'anchor': 'BOTTOM', 'position': [60, 400]}},
        ],
    }


def city_map_scene():
    blocks, items = _blocks()
    target = (layout.street_x(1), layout.block_centre(0, 1)[1])  # the middle of the open district
    dx, dy, dz = camera_offset()
    camera = {
        'name': 'MapCamera', 'tag': 'MainCamera', 'position': _round([target[0] + dx, dy, target[1] + dz]),
        'rotation': [PITCH, YAW, 0],
        'Camera': {'orthographic': True, 'orthographicSize': OVERVIEW, 'nearClip': 1, 'farClip': 120,
                   'background': 'COLOR', 'backgroundColor': '#9fd46a'},
        'DragCamera': {'cam': '.', 'offset': _round([dx, 0, dz]), **{k: round(v, 2) for k, v in bounds().items()},
                       'minZoom': 6, 'maxZoom': 20, 'zoomMultiplier': 18,
                       'minDragSpeed': [30, 30], 'maxDragSpeed': [90, 90],
                       'lerpAnim': [[0, 0, 0, 0], [1, 1, 0, 0]]},
    }
    root = {
        'name': 'CityMap',
        'CityMapMinigame': {
            'type': 'CITY_MAP', 'minigameData': {'screenID': 'CITY_MAP_SCREEN'},
            'minigameCamera': 'MapCamera', 'dragCamera': 'MapCamera', 'copCarManager': 'CopCars',
            'crimeManager': 'Crimes', 'moneyManager': 'Cash', 'zoneManager': 'Zones',
            'settings': {'navMeshSize': _round([layout.WIDTH - 2, layout.DEPTH - 2]), 'navMeshOffset': [0, 0]},
        },
        'CityMapAnalytics': {},
        'children': [
            camera,
            {'name': 'Land', 'position': [0, -.3, 0], 'from': 'Models/CityMap/Land'},
            {'name': 'Ground', 'from': 'Models/CityMap/Ground'},
            _streets(),
            {'name': 'Lots', 'children': blocks},
            {'name': 'Crimes', 'CrimeManager': {'prefab': 'Prefabs/CityMap/CrimeIcon'}},
            {'name': 'CopCars', 'CopCarManager': {'prefab': 'Prefabs/CityMap/PatrolCar', 'crimeManager': 'Crimes'}},
            {'name': 'Cash', 'MoneyManager': {'prefab': 'Prefabs/CityMap/CashPile', 'camera': 'MapCamera'}},
            {'name': 'Zones', 'ZoneManager': {'dragCamera': 'MapCamera', 'zones': [f'Wall{o}' for o in layout.DISTRICTS]},
             'children': _walls(items)},
            _lesson(),
        ],
    }
    return json.dumps({'children': [root]}, indent=1) + '\n'


def wall_template(order):
    _, _, _, length, along_x = layout.walls()[order]
    tag_at = [0, 2.6, 0]
    return json.dumps({
        'comment': 'A district wall: its level tag while closed, its unlock tag once the player may open it',
        'LockedZone': {'animatorHelper': '.', 'level': 'Level', 'unlock': 'Unlock', 'lockedAssets': 'Locked',
                       'unlockedAssets': 'Openable'},
        'BoxCollider': {'size': _round([length, 3, 1.2] if along_x else [1.2, 3, length]), 'center': [0, 1.2, 0]},
        'Animator': {'controller': {'default': 'ZoneWall_Idle', 'states': {
            'ZoneWall_Idle': {'loop': True, 'tracks': {'Tag:position.y': [[0, 2.6], [0.8, 2.8, 'inOut'], [1.6, 2.6, 'inOut']]}},
            'ZoneWall_Unlock': {'tracks': {
                'Tag:scale': [[0, 1], [0.2, 1.3, 'out'], [0.5, 0, 'in']],
                'Body:scale': [[0, 1], [0.15, 1.08, 'out'], [0.3, 1, 'in'], [1.3, 1], [1.6, 0, 'inBack']],
                'Dust:ParticleSystem.rate': [[0, 60], [0.4, 60], [0.41, 0], [1.3, 0], [1.31, 60], [1.6, 0]]}}}}},
        'AnimatorHelper': {'animStates': ['ZoneWall_Idle', 'ZoneWall_Unlock']},
        'children': [
            {'name': 'Body', 'from': f'Models/CityMap/Wall{order}'},
            {'name': 'Tag', 'position': tag_at, 'children': [
                {'name': 'Locked', 'children': [
                    {'name': 'Pill', 'SpriteRenderer': {'sprite': 'Sprites/Widgets/PillSlate', 'size': [4.6, 1.5],
                                                        'billboard': True, 'sortingOrder': 1}},
                    {'name': 'Padlock', 'position': [-1.5, 0.05, 0], 'SpriteRenderer': {
                        'sprite': 'Sprites/Icons/Padlock', 'size': 1.2, 'billboard': True, 'sortingOrder': 2}},
                    {'name': 'Level', 'position': [0.45, 0, 0], 'WorldText': {
                        'style': 'TextStyles/Label', 'size': 0.7, 'box': [3, 1], 'wrap': False, 'sortingOrder': 3}}]},
                {'name': 'Openable', 'active': False, 'children': [
                    {'name': 'Pill', 'SpriteRenderer': {'sprite': 'Sprites/Widgets/PillGreen', 'size': [4.8, 1.5],
                                                        'billboard': True, 'sortingOrder': 1}},
                    {'name': 'Padlock', 'position': [-1.6, 0.2, 0], 'rotation': [0, 0, 18], 'SpriteRenderer': {
                        'sprite': 'Sprites/Icons/Padlock', 'size': 1.2, 'billboard': True, 'sortingOrder': 2}},
                    {'name': 'Unlock', 'position': [0.45, 0, 0], 'WorldText': {
                        'style': 'TextStyles/Label', 'size': 0.7, 'box': [3.2, 1], 'wrap': False, 'sortingOrder': 3}}]}]},
            {'name': 'Dust', 'position': [0, 0.6, 0], 'ParticleSystem': {
                'sprite': 'Sprites/Particles/Smoke', 'loop': True, 'rate': 0, 'maxParticles': 40,
                'box': _round([length, 0.4, 0.6] if along_x else [0.6, 0.4, length]), 'speed': [0.5, 1.5],
                'lifetime': [0.4, 0.8], 'size': [0.8, 1.6], 'colors': ['#fff8ea', '#f7dcb0'],
                'alphaOverLife': [[0, 0.8], [1, 0]]}}],
    }, indent=1) + '\n'


def crime_template():
    return json.dumps({
        'comment': 'A crime on the map: a red pin that drops in, bobs until a patrol car arrives, and pops away',
        'CityCrime': {'animator': '.'},
        'SphereCollider': {'radius': 1.2, 'isTrigger': True},
        'Animator': {'controller': {'states': {
            'CrimIcon_Intro': {'tracks': {'Pin:scale': [[0, 0], [0.35, 1.2, 'out'], [0.5, 1, 'inOut']],
                                          'Pin:position.y': [[0, 6], [0.35, 2.2, 'in'], [0.5, 2.4, 'out']]},
                               'next': 'CrimeIcon'},
            'CrimeIcon': {'loop': True, 'tracks': {'Pin:position.y': [[0, 2.4], [0.6, 2.8, 'inOut'], [1.2, 2.4, 'inOut']],
                                                   'Spot:scale': [[0, 1], [0.6, 0.8, 'inOut'], [1.2, 1, 'inOut']]}},
            'CrimeIcon_Outro': {'tracks': {'Pin:scale': [[0, 1], [0.12, 1.3, 'out'], [0.4, 0, 'in']],
                                           'Spot:scale': [[0, 1], [0.4, 0, 'in']]}}}}},
        'AnimatorHelper': {'animStates': ['CrimIcon_Intro', 'CrimeIcon', 'CrimeIcon_Outro']},
        'children': [
            {'name': 'Spot', 'position': [0, 0.05, 0], 'rotation': [90, 0, 0],
             'SpriteRenderer': {'sprite': 'Sprites/Hud/Ring', 'size': 2.2, 'color': '#ee3b36c0'}},
            {'name': 'Pin', 'position': [0, 2.4, 0], 'children': [
                {'name': 'Drop', 'SpriteRenderer': {'sprite': 'Sprites/Icons/Pin', 'size': 2.6, 'pivot': [0.5, 0.1],
                                                    'billboard': True, 'color': '#ee3b36', 'sortingOrder': 4}},
                {'name': 'Mark', 'position': [0, 1.45, 0], 'SpriteRenderer': {
                    'sprite': 'Sprites/Icons/Robber', 'size': 1.1, 'billboard': True, 'sortingOrder': 5}}]}],
    }, indent=1) + '\n'


def patrol_car_template():
    return json.dumps({
        'comment': 'A patrol car of the map, which drives to crimes along the streets and draws its route: '
                   'an inked blue band with white marks that drift towards the crime',
        'CopCar': {'navMeshAgent': '.', 'lineRenderer': 'Route', 'outline': 'RouteOutline', 'dots': 'RouteDots'},
        'NavMeshAgent': {'speed': 6, 'angularSpeed': 360, 'acceleration': 16, 'radius': 0.45, 'height': 1},
        'BoxCollider': {'size': [0.8, 0.8, 1.6], 'center': [0, 0.4, 0]},
        'children': [
            {'name': 'Body', 'from': 'Models/CityMap/PatrolCar', 'scale': 0.5},
            # Ink under the band, and the marks over it, as the interface draws its outlines.
            {'name': 'RouteOutline', 'LineRenderer': {'useWorldSpace': True, 'width': 0.72, 'flat': True,
                                                      'startColor': INK, 'endColor': INK, 'sortingOrder': 1}},
            {'name': 'Route', 'LineRenderer': {'useWorldSpace': True, 'width': 0.48, 'flat': True,
                                               'startColor': '#2b8cff', 'endColor': '#3d9bff', 'sortingOrder': 2}},
            {'name': 'RouteDots', 'RouteDots': {'sprite': 'Sprites/Widgets/Disc', 'color': '#ffffff', 'size': 0.26,
                                                'spacing': 0.8, 'drift': 0.8, 'sortingOrder': 3}}],
    }, indent=1) + '\n'


def cash_template():
    return json.dumps({
        'comment': 'A pile of cash earned while away: a tap bursts it, and its coins fly to the counter',
        'Money': {'forceField': 'Attractor', 'animator': '.'},
        'SphereCollider': {'radius': 1.3, 'center': [0, 0.8, 0]},
        'Animator': {'controller': {'states': {
            'Money_Idle': {'loop': True, 'tracks': {'Label:position.y': [[0, 2.6], [0.9, 2.85, 'inOut'], [1.8, 2.6, 'inOut']],
                                                    'Pile:scale': [[0, 1], [0.9, 1.04, 'inOut'], [1.8, 1, 'inOut']]}},
            'Money_Pickup': {'tracks': {'Pile:scale': [[0, 1], [0.1, 1.3, 'out'], [0.35, 0, 'in']],
                                        'Label:scale': [[0, 1], [0.25, 0, 'in']],
                                        'Coins:ParticleSystem.rate': [[0, 90], [0.3, 90], [0.31, 0]]}}}}},
        'AnimatorHelper': {'animStates': ['Money_Idle', 'Money_Pickup']},
        'children': [
            {'name': 'Pile', 'from': 'Models/CityMap/CashPile', 'scale': 1.1},
            {'name': 'Label', 'position': [0, 2.6, 0], 'children': [
                {'name': 'Pill', 'SpriteRenderer': {'sprite': 'Sprites/Widgets/PillNavy', 'size': [3.4, 1.3],
                                                    'billboard': True, 'sortingOrder': 1}},
                {'name': 'Coin', 'position': [-1.05, 0, 0], 'SpriteRenderer': {
                    'sprite': 'Sprites/Icons/Coin', 'size': 0.95, 'billboard': True, 'sortingOrder': 2}},
                {'name': 'Amount', 'position': [0.35, 0, 0], 'WorldText': {
                    'style': 'TextStyles/Label', 'size': 0.7, 'box': [2.2, 1], 'wrap': False, 'sortingOrder': 3}}]},
            {'name': 'Coins', 'position': [0, 0.8, 0], 'ParticleSystem': {
                'sprite': 'Sprites/Particles/Coin', 'loop': True, 'rate': 0, 'maxParticles': 40, 'spread': 60,
                'speed': [4, 8], 'lifetime': [1.2, 1.6], 'size': [0.7, 1], 'rotation': [0, 360],
                'attractor': 'Attractor', 'attraction': 160, 'attractorRadius': 1.5}},
            {'name': 'Attractor'}],
    }, indent=1) + '\n'
