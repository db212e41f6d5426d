"""A small language for staging a story: the set, the cast, and for each stage its cut-scenes, beat by beat.

A story file builds a `Story`, places its props, people and lights, then adds its stages in order. Each stage has an
idle cut-scene (the opening, at stage 0), a pass and a fail cut-scene, and optionally the taser's two. A cut-scene is a
`Cut`: a clock that the author moves on with `wait`, `walk`, `say` and `act`, while `look`, `face`, `key` and `light`
add keys at the present beat. Every cut-scene starts from where the story stood when it was begun, so the pass
cut-scene of a stage goes on from the end of its idle one, and the next stage from the end of that pass.

`Story.files()` gives the scene, the level asset and their paths; nothing here needs Blender.
"""
import copy
import json
import math

from stories import icons

CANVAS = (1080, 1920)  # the interface's units
EYE_HEIGHT = 1.55
WALK_SPEED = .95  # metres a second of "Character-Walk"
RUN_SPEED = 2.2
TURN_SECONDS = .35
STANDING = 'Character-Idle'
# What a hand holds, placed as the figures' templates place them.
MONEY_BAG = {'from': 'Models/Story/Bank/MoneyBag', 'position': [.092, -.029, -.5], 'rotation': [-90, 0, -180],
             'scale': .7}
SHOVEL = {'from': 'Models/Story/Cemetery/Shovel', 'position': [.092, -.029, -.08], 'rotation': [90, 0, -180],
          'scale': .7}
LEVEL_ASSETS = 'Levels/ps_level_'


def lighting(kind, sky, ambient, fog, sun, shadow=.7):
    """A lighting preset: `sky` (zenith, horizon), `ambient` (sky, equator, ground), `fog` (colour, start, end), `sun`
    (intensity, colour, rotation)."""
    return {
        'type': 'LightingScriptable', 'lightingType': kind, 'skybox': {'zenith': sky[0], 'horizon': sky[1]},
        'ambientSkyColor': ambient[0], 'ambientEquatorColor': ambient[1], 'ambientGroundColor': ambient[2],
        'fogColor': fog[0], 'fogStart': fog[1], 'fogEnd': fog[2],
        'sceneLightIntensity': sun[0], 'sceneLightColour': sun[1], 'sceneLightRotation': list(sun[2]),
        'shadowStrength': shadow, 'shadowDistance': 30, 'lamps': 1,
    }


def _round(value):
    if isinstance(value, (list, tuple)):
        return [_round(v) for v in value]
    return round(float(value), 3)


def look_rotation(eye, at):
    """Euler degrees (pitch, yaw, 0) that turn +z from the eye towards the point."""
    dx, dy, dz = (a - e for a, e in zip(at, eye))
    yaw = math.degrees(math.atan2(dx, dz))
    pitch = -math.degrees(math.atan2(dy, math.hypot(dx, dz)))
    return [pitch, yaw, 0]


def unwrap(previous, angle):
    """The angle that equals this one and lies nearest the previous one, so that keys turn the short way."""
    return angle + 360 * round((previous - angle) / 360)


class Pose:
    """Where one person stands, which way they face and what they do."""

    def __init__(self, position, yaw, state):
        self.position = tuple(position)
        self.yaw = yaw
        self.state = state


class Camera:
    def __init__(self, eye, at, fov):
        self.eye = tuple(eye)
        self.rotation = look_rotation(eye, at)
        self.fov = fov


class World:
    """What a cut-scene starts from and leaves behind."""

    def __init__(self, cast, camera):
        self.cast = cast
        self.camera = camera
        self.shown = {}  # path: whether it shows, for what the story switches on and off


class Line:
    """One speech bubble: shown from `start` for `length` seconds, placed over the speaker's head."""

    def __init__(self, name, key, start, length, place, tail):
        self.name, self.key, self.start, self.length, self.place, self.tail = name, key, start, length, place, tail


class Cut:
    """One timeline. Its clock, `now`, starts at 0; every call keys the present beat."""

    def __init__(self, story, name, world, fail=False):
        self.story = story
        self.name = name
        self.world = copy.deepcopy(world)
        self.now = 0.0
        self.fail = fail
        self._clips = {name: [[0, None, pose.state, 0]] for name, pose in self.world.cast.items() if pose.state}
        self._moves = {name: {'position': [[0, list(pose.position)]], 'rotation.y': [[0, pose.yaw]]}
                       for name, pose in self.world.cast.items()}
        camera = self.world.camera
        self._camera = {'position': [[0, list(camera.eye)]], 'rotation': [[0, list(camera.rotation)]],
                        'Camera.fieldOfView': [[0, camera.fov]]}
        self._keys = {}
        self._switches = {path: [[0, shown]] for path, shown in self.world.shown.items()}
        self._activations = {}
        self._signals = []
        self.lines = []
        self._end = 0.0

    # The clock.
    def wait(self, seconds):
        self.now += seconds
        return self

    def at(self, seconds):
        self.now = seconds
        return self

    # People.
    def act(self, who, state, seconds=0, fade=.2):
        """Plays an animator state from now; waits `seconds` before the next beat."""
        self._play(who, state, fade)
        self.now += seconds
        return self

    def face(self, who, toward, seconds=TURN_SECONDS):
        """Turns on the spot towards a point (x, z), a person or the officer, over `seconds`."""
        pose = self.world.cast[who]
        target = self._point(toward)
        yaw = math.degrees(math.atan2(target[0] - pose.position[0], target[2] - pose.position[2]))
        self._turn(who, yaw, seconds)
        return self

    def walk(self, who, *points, run=False, then=STANDING, speed=None):
        """Walks (or runs) through the points (x, z) at the pace of the clip; the clock moves on with them."""
        pose = self.world.cast[who]
        speed = speed or (RUN_SPEED if run else WALK_SPEED)
        if who in self._clips:
            self._play(who, 'Character-Run' if run else 'Character-Walk', .2)
        for point in points:
            target = (point[0], pose.position[1], point[1])
            distance = math.dist(target, pose.position)
            if distance < 1e-3:
                continue
            yaw = math.degrees(math.atan2(target[0] - pose.position[0], target[2] - pose.position[2]))
            self._turn(who, yaw, min(TURN_SECONDS, distance / speed))
            self.now += distance / speed
            pose.position = target
            self._moves[who]['position'].append([self.now, list(target)])
        if then:
            self._play(who, then, .25)
        return self

    def place(self, who, point, yaw=None):
        """Moves someone at once, as a cut does, so that nobody is seen sliding."""
        pose = self.world.cast[who]
        _interrupt(self._moves[who]['position'], self.now)
        _interrupt(self._moves[who]['rotation.y'], self.now)
        pose.position = (point[0], pose.position[1], point[1])
        self._moves[who]['position'].append([self.now, list(pose.position)])
        if yaw is not None:
            pose.yaw = unwrap(pose.yaw, yaw)
            self._moves[who]['rotation.y'].append([self.now, pose.yaw])
        return self

    def rise(self, who, point, seconds):
        """Moves someone straight to a point (x, y, z) over `seconds`, up or down a ladder or a floor; the clock moves
        on. Walks and places after it keep that height."""
        pose = self.world.cast[who]
        pose.position = tuple(_interrupt(self._moves[who]['position'], self.now))
        self.now += seconds
        pose.position = tuple(point)
        self._moves[who]['position'].append([self.now, list(point)])
        return self

    def say(self, who, key, seconds=2.4, state=None):
        """A speech bubble with the text of `key` over the speaker's head; the clock moves on with it."""
        if state:
            self._play(who, state, .2)
        place, tail = self._bubble_place(who)
        name = f'{self.name}Line{len(self.lines) + 1}'
        self.lines.append(Line(name, key, self.now, seconds, place, tail))
        self._activations[f'Bubbles/{name}'] = [[self.now, seconds]]
        self.now += seconds
        return self

    def radio(self, key, seconds=2.6):
        """The dispatcher on the radio: a bubble at the bottom of the view, from nobody in it."""
        name = f'{self.name}Line{len(self.lines) + 1}'
        self.lines.append(Line(name, key, self.now, seconds, (0, -330), None))
        self._activations[f'Bubbles/{name}'] = [[self.now, seconds]]
        self.now += seconds
        return self

    # The officer's eyes.
    def look(self, at, eye=None, seconds=1.0, fov=None, ease='inOut'):
        """Turns (and moves) the officer's view towards a point or person over `seconds`; the clock does not move."""
        camera = self.world.camera
        end = self.now + seconds
        self._hold_camera(self.now)
        if eye is not None:
            camera.eye = (eye[0], eye[1] if len(eye) == 3 else EYE_HEIGHT, eye[-1])
        target = self._point(at, head=True)
        rotation = look_rotation(camera.eye, target)
        rotation[1] = unwrap(camera.rotation[1], rotation[1])
        camera.rotation = rotation
        self._camera['position'].append([end, list(camera.eye), ease])
        self._camera['rotation'].append([end, list(rotation), ease])
        if fov:
            camera.fov = fov
            self._camera['Camera.fieldOfView'].append([end, fov, ease])
        self._end = max(self._end, end)
        return self

    # Anything else.
    def key(self, path, prop, value, seconds=0, ease='inOut', start=None):
        """Keys a property of an object below the set (`"Door"`, `"rotation.y"`): from its start value, reached in
        `seconds` from now."""
        tracks = self._keys.setdefault(path, {})
        keys = tracks.setdefault(prop, [[0, start if start is not None else value]])
        if start is not None and seconds > 0:
            keys.append([self.now, start])
        keys.append([self.now + seconds, value, ease])
        self._end = max(self._end, self.now + seconds)
        return self

    def show(self, path, shown=True):
        """Shows (or hides) something that the story switches, from now until a later cut-scene says otherwise."""
        self.world.shown[path] = shown
        self._switches[path].append([self.now, shown])
        return self

    def hide(self, path):
        return self.show(path, False)

    def get_out(self, who, point, yaw=None):
        """Someone in a seat is seen standing by the car from now on."""
        self.hide(f'{who}InSeat').show(who)
        return self.place(who, point, yaw)

    def get_in(self, who):
        return self.hide(who).show(f'{who}InSeat')

    def drive(self, what, *points, speed=8):
        """Moves a vehicle through the points (x, z), turning it along the way."""
        return self.walk(what, *points, then=None, speed=speed)

    def signal(self, action, argument=None):
        self._signals.append([self.now, action] + ([argument] if argument is not None else []))
        return self

    # What is written.
    def duration(self):
        return max(self.now, self._end, .1)

    def timeline(self, bubbles=()):
        """`bubbles` are every speech bubble of the story: those of other cut-scenes are kept hidden in this one."""
        end = self.duration()
        for line in bubbles:
            self._activations.setdefault(f'Bubbles/{line.name}', [])
        if self.name.endswith('TaserEnd') and self.story.target:
            # The hit hides the live copy and plays this: the cut-scene's own figure takes the shock, in sparks.
            for path in (f'{self.story.target}/Figure', f'{self.story.target}/Live/Sparks'):
                self._activations[path] = [[0, None]]
        if self.fail:
            self._signals.append([end, 'WastedSignalReceived'])
        tracks = []
        for who, clips in self._clips.items():
            tracks.append({'animation': f'{who}/Figure', 'clips': self._clip_list(clips, end)})
        for who, moves in self._moves.items():
            tracks.append({'keys': who, 'tracks': {prop: [_keyed(k) for k in keys] for prop, keys in moves.items()}})
        for who, state in self.story.seated.items():
            tracks.append({'animation': f'{who}InSeat/Figure', 'clips': [{'start': 0, 'length': _round(end),
                                                                           'state': state}]})
        for path, changes in self._switches.items():
            spans = []
            for index, (start, shown) in enumerate(changes):
                stop = changes[index + 1][0] if index + 1 < len(changes) else end
                if shown and stop > start:
                    spans.append([_round(start), _round(stop - start)])
            tracks.append({'activation': path, 'clips': spans})
        tracks.append({'keys': 'Eye', 'tracks': {p: [_keyed(k) for k in keys] for p, keys in self._camera.items()}})
        for path, props in self._keys.items():
            tracks.append({'keys': path, 'tracks': {p: [_keyed(k) for k in keys] for p, keys in props.items()}})
        for path, clips in self._activations.items():
            tracks.append({'activation': path, 'clips': [[_round(s), _round(length if length else end - s)]
                                                         for s, length in clips]})
        if self._signals:
            tracks.append({'signals': self.story.root, 'calls': [[_round(c[0]), *c[1:]] for c in self._signals]})
        return {'type': 'Timeline', 'duration': _round(end), 'end': 'HOLD', 'tracks': tracks}

    def _clip_list(self, clips, end):
        listed = []
        for index, (start, _, state, fade) in enumerate(clips):
            stop = clips[index + 1][0] if index + 1 < len(clips) else end
            if stop - start < 1e-3:
                continue
            clip = {'start': _round(start), 'length': _round(stop - start), 'state': state}
            if fade and listed:
                clip['fade'] = fade
            listed.append(clip)
        return listed

    def _play(self, who, state, fade):
        self.story.need_state(who, state)
        clips = self._clips[who]
        if clips and abs(clips[-1][0] - self.now) < 1e-3:
            clips[-1] = [self.now, None, state, clips[-1][3] if len(clips) > 1 else 0]
        else:
            clips.append([self.now, None, state, fade])
        self.world.cast[who].state = state

    def _turn(self, who, yaw, seconds):
        pose = self.world.cast[who]
        pose.position = tuple(_interrupt(self._moves[who]['position'], self.now))
        pose.yaw = _interrupt(self._moves[who]['rotation.y'], self.now)
        pose.yaw = unwrap(pose.yaw, yaw)
        self._moves[who]['rotation.y'].append([self.now + seconds, pose.yaw])

    def _hold_camera(self, time):
        camera = self.world.camera
        camera.eye = tuple(_interrupt(self._camera['position'], time))
        camera.rotation = _interrupt(self._camera['rotation'], time)
        camera.fov = _interrupt(self._camera['Camera.fieldOfView'], time)

    def _point(self, toward, head=False):
        if toward == 'officer':
            return self.world.camera.eye
        if isinstance(toward, str):
            x, y, z = self.world.cast[toward].position
            return (x, y + (1.35 if head else 1.0), z)
        if len(toward) == 2:
            return (toward[0], 1.0, toward[1])
        return tuple(toward)

    def _bubble_place(self, who):
        """The canvas point above the speaker's head as the officer sees it now, kept on the screen."""
        camera = self.world.camera
        x, y, z = self.world.cast[who].position
        sx, sy, depth = project(camera, (x, y + 1.75, z))
        if depth <= 0:
            return (0, 520), 0
        px = max(-250, min(250, sx))
        py = max(-200, min(640, sy + 170))
        return (round(px), round(py)), round(max(-200, min(200, sx - px)))


def project(camera, point):
    """Canvas units from the centre (y up) and the depth of a world point seen by the camera."""
    pitch, yaw = (math.radians(a) for a in camera.rotation[:2])
    dx, dy, dz = (p - e for p, e in zip(point, camera.eye))
    # Undo the yaw about y, then the pitch about x.
    x1 = dx * math.cos(yaw) - dz * math.sin(yaw)
    z1 = dx * math.sin(yaw) + dz * math.cos(yaw)
    y2 = dy * math.cos(pitch) + z1 * math.sin(pitch)
    z2 = -dy * math.sin(pitch) + z1 * math.cos(pitch)
    if z2 <= .05:
        return 0, 0, z2
    half = math.tan(math.radians(camera.fov) / 2)
    return x1 / (z2 * half) * CANVAS[1] / 2, y2 / (z2 * half) * CANVAS[1] / 2, z2


def _interrupt(keys, time):
    """Ends the keys at `time`, where a new move takes over from one still under way; returns the value there."""
    later = [key for key in keys if key[0] > time + 1e-6]
    del keys[len(keys) - len(later):]
    value = keys[-1][1]
    if later:
        (t0, v0), (t1, v1) = keys[-1][:2], later[0][:2]
        share = (time - t0) / (t1 - t0)
        value = [a + (b - a) * share for a, b in zip(v0, v1)] if isinstance(v0, list) else v0 + (v1 - v0) * share
    if keys[-1][0] < time - 1e-6 or later:
        keys.append([time, value])
    return value


def _keyed(key):
    return [_round(key[0]), _round(key[1]), *key[2:]]


class StoryStage:
    """One decision and the cut-scenes around it."""

    def __init__(self, story, number, fail_text, taser, reverse):
        self.story = story
        self.number = number
        self.fail_text = fail_text
        self.taser_enabled = taser
        self.reverse = reverse
        self.cuts = {}
        self._start = copy.deepcopy(story.world)

    def _cut(self, kind, world, fail=False):
        cut = Cut(self.story, f'Stage{self.number}{kind}', world, fail)
        self.cuts[kind] = cut
        return cut

    def _after_idle(self):
        return self.cuts['Idle'].world if 'Idle' in self.cuts else self._start

    def idle(self):
        return self._cut('Idle', self._start)

    def passed(self):
        return self._cut('Pass', self._after_idle())

    def failed(self):
        return self._cut('Fail', self._after_idle(), fail=True)

    def taser(self):
        return self._cut('Taser', self._after_idle())

    def taser_end(self):
        return self._cut('TaserEnd', self.cuts['Taser'].world if 'Taser' in self.cuts else self._after_idle())


class Story:
    """One story level: `id` as in "ps_level_<id>", `name` as in the keys "Gameplay.<name>Stage<n>PassBtnText"."""

    def __init__(self, id, name, lighting, eye, at, fov=60, night=False):
        self.id = id
        self.name = name
        self.root = f'{name}Story'
        self.scene = f'PoliceStory{name}'
        self.lighting = lighting
        self.night = night
        self.props = []
        self.lights = []
        self.people = {}
        self.target = None
        self.world = World({}, Camera((eye[0], EYE_HEIGHT, eye[1]) if len(eye) == 2 else eye, at, fov))
        self.stages = []
        self.states = {}
        self.seated = {}
        self._torch = None

    # The set.
    def prop(self, template, x, z, yaw=0, y=0, scale=1, name=None, **fields):
        entry = {'from': template, 'position': _round([x, y, z])}
        if name:
            entry['name'] = name
        if yaw:
            entry['rotation'] = [0, _round(yaw), 0]
        if scale != 1:
            entry['scale'] = _round(scale)
        entry.update(fields)
        self.props.append(entry)
        return self

    def light(self, name, kind, position, color, intensity, range=10, rotation=None, angle=None, active=True):
        light = {'kind': kind, 'color': color, 'intensity': intensity, 'range': range}
        if angle:
            light['spotAngle'] = angle
        entry = {'name': name, 'position': _round(position), 'Light': light}
        if rotation:
            entry['rotation'] = _round(rotation)
        if not active:
            entry['active'] = False
        self.lights.append(entry)
        return self

    # The cast.
    def person(self, name, template, x, z, yaw=0, state=STANDING, states=(), target=False, holding=None):
        """Someone in the story: a figure of Models/People, with `holding` (a placed object) in the right hand."""
        self.people[name] = {'template': template, 'target': target, 'holding': holding}
        self.states[name] = {state, *states}
        self.world.cast[name] = Pose((x, 0, z), yaw, state)
        if target:
            self.target = name
        return self

    def vehicle(self, name, template, x, z, yaw=0, load=(), seat=None):
        """Something that moves as a whole, such as a car: `load` rides along in it, and the person named by `seat`
        (added before) sits at its "Seat" while the story says so."""
        self.people[name] = {'template': template, 'thing': True, 'load': list(load), 'seat': seat}
        self.world.cast[name] = Pose((x, 0, z), yaw, None)
        if seat:
            self.people[seat]['in'] = name
            self.seated[seat] = 'Character-Sit'
            self.world.shown[seat] = False
            self.world.shown[f'{seat}InSeat'] = True
        return self

    def torch(self, color='#ffe9c4', intensity=1.2, range=16, angle=44):
        """A torch in the officer's hand, off until a cut-scene shows "Eye/Torch"."""
        self._torch = {'name': 'Torch', 'active': False, 'position': [.25, -.25, 0],
                       'Light': {'kind': 'SPOT', 'color': color, 'intensity': intensity, 'range': range,
                                 'spotAngle': angle}}
        return self.switch('Eye/Torch', False)

    def switch(self, path, shown):
        """Something of the set that cut-scenes show or hide; `shown` is how the story starts."""
        self.world.shown[path] = shown
        return self

    def need_state(self, who, state):
        if who in self.states:
            self.states[who].add(state)

    # The stages.
    def stage(self, fail_text, taser=False, reverse=False):
        if self.stages:
            previous = self.stages[-1].cuts
            self.world = copy.deepcopy(previous['Pass'].world)
        stage = StoryStage(self, len(self.stages) + 1, fail_text, taser, reverse)
        self.stages.append(stage)
        return stage

    # The files.
    def decisions(self):
        return [{
            'name': f'Stage{stage.number}',
            'passBtnTextLocalisedKey': f'Gameplay.{self.name}Stage{stage.number}PassBtnText',
            'failBtnTxtLocalisedKey': f'Gameplay.{self.name}Stage{stage.number}FailBtnText',
            'failTextLocalisedKey': stage.fail_text,
            'passIcon': icons.sprites(self.name, stage.number)[0],
            'failIcon': icons.sprites(self.name, stage.number)[1],
            'taserEnabled': stage.taser_enabled,
            'reverseBtnOrder': stage.reverse,
        } for stage in self.stages]

    def level(self):
        return {
            'type': 'PoliceStoryLevelData',
            'clientID': f'ps_level_{self.id}',
            'policeScene': self.scene,
            'lightingData': self.lighting if isinstance(self.lighting, str) else f'{LEVEL_ASSETS}{self.id}_lighting',
            'isNightTime': self.night,
            'dispatchTextLocalisedKey': f'Gameplay.{self.name}DispatchText',
            'caseSolvedLocalisedKey': f'Gameplay.{self.name}CaseSolvedText',
            'localisationKeyPrefix': self.name,
            'decisionsList': self.decisions(),
        }

    def scene_tree(self):
        players, stages = [], []
        lines = [line for stage in self.stages for cut in stage.cuts.values() for line in cut.lines]
        for stage in self.stages:
            record = {}
            for kind, cut in stage.cuts.items():
                players.append({'name': cut.name, 'TimelinePlayer': {'timeline': cut.timeline(lines)}})
                record[kind[0].lower() + kind[1:] + 'Timeline'] = f'Timelines/{cut.name}'
            stages.append(record)
        root = {
            'name': self.root,
            'comment': f'Written by art/stories/{self.id}.py: change that, and run the art build.',
            'PoliceStoryMinigame': {'type': 'POLICE_STORY', 'isRemovable': False,
                                    'minigameData': {'screenID': 'POLICE_STORY_GAME_SCREEN'},
                                    'timelinesController': 'Timelines'},
            'LevelRoot': {'timelineController': 'Timelines'},
            'ChoiceGameEndAnalytics': {},
            'children': [
                {'name': 'Timelines', 'TimelinesController': {'stagesList': stages}, 'children': players},
                {'name': 'Set', 'children': self.props},
                {'name': 'Lights', 'children': self.lights},
                {'name': 'Cast', 'children': [self._person(name) for name in self.people]},
                self._eye(),
                {'name': 'Bubbles', 'Canvas': {'sortingOrder': -1},
                 'children': [_bubble(line) for line in lines]},
            ],
        }
        return {'children': [root]}

    def _figure(self, name):
        template = self.people[name]['template']
        figure = {'name': 'Figure', 'from': template}
        if template.startswith('Models/People/'):
            figure['overrides'] = {'Seatbelt': {'active': False}} if not template.endswith('Officer') else {}
        if self.people[name].get('holding'):
            figure['overrides']['HandRight'] = {'children': [self.people[name]['holding']]}
        # One controller for the whole cast: each controller holds its own copy of the clips.
        figure['Animator'] = {'controller': 'Animators/Character'}
        figure['AnimatorHelper'] = {'animStates': sorted(self.states[name] | set(self.seated.get(name, '').split()))}
        return figure

    def _vehicle(self, name):
        person = self.people[name]
        pose = self.world_at_start().cast[name]
        body = {'name': 'Body', 'from': person['template']}
        if person['seat']:
            seat = person['seat']
            body['overrides'] = {'Seat': {'children': [{'name': f'{seat}InSeat', 'children': [self._figure(seat)]}]}}
        return {'name': name, 'position': _round(pose.position), 'rotation': [0, _round(pose.yaw), 0],
                'children': [body, *person['load']]}

    def _person(self, name):
        person = self.people[name]
        if person.get('thing'):
            return self._vehicle(name)
        pose = self.world_at_start().cast[name]
        figure = self._figure(name)
        holder = {'name': name, 'position': _round(pose.position), 'rotation': [0, _round(pose.yaw), 0]}
        if self.world_at_start().shown.get(name) is False:
            holder['active'] = False
        if not person['target']:
            return {**holder, 'children': [figure]}
        # The target of the taser: the cut-scenes move `Figure`; a live copy takes over when the taser comes out.
        return {**holder, 'children': [figure, {
                    'name': 'Live', 'ObjectStateCopy': {'objectToCopy': f'{name}/Figure'},
                    'PickupDriver': {'objectStateCopy': '.', 'particlesObj': 'Sparks', 'disableRootMotion': True,
                                     'taserWait': 2.6},
                    'children': [{'name': 'Sparks', 'active': False, 'from': 'Prefabs/Story/Effects/Shock',
                                  'position': [0, 0, 0]},
                                 {'name': 'Hitbox', 'layer': 'TaserTarget', 'position': [0, .9, 0],
                                  'BoxCollider': {'size': [.7, 1.8, .5], 'contactLayers': []}}]}]}

    def _eye(self):
        camera = self.world_at_start().camera
        return {
            'name': 'Eye', 'tag': 'MainCamera', 'position': _round(camera.eye), 'rotation': _round(camera.rotation),
            'Camera': {'fieldOfView': camera.fov, 'nearClip': .1, 'farClip': 300},
            'Animator': {'controller': {'states': {}}},
            'VirtualJoystick': {},
            'TaserCameraController': {'joystick': '.'},
            'children': [{
                'name': 'Officer', 'TaserCop': {'objectStateCopy': 'Officer/Live', 'mainCamera': 'Eye',
                                                'disableRootMotion': True},
                'children': [
                    {'name': 'Arms', 'from': 'Prefabs/Story/OfficerArms', 'active': False},
                    {'name': 'Live', 'ObjectStateCopy': {'objectToCopy': 'Officer/Arms', 'copyAnimation': False}}]},
                *([self._torch] if self._torch else [])],
        }

    def world_at_start(self):
        return self.stages[0]._start

    def files(self):
        """(path under assets/, text) of every file this story writes."""
        files = [(f'Scenes/{self.scene}.json', _dump(self.scene_tree())),
                 (f'{LEVEL_ASSETS}{self.id}.json', _dump(self.level()))]
        if not isinstance(self.lighting, str):
            files.append((f'{LEVEL_ASSETS}{self.id}_lighting.json', _dump(self.lighting)))
        return files


def _bubble(line):
    balloon = {
        'name': 'Balloon', 'Image': {'sprite': 'Sprites/Widgets/Bubble'}, 'RectTransform': {'size': [640, 0]},
        'ColumnLayout': {'padding': [44, 34, 44, 34]},
        'children': [{'name': 'Words', 'RectTransform': {'size': [552, 0]},
                      'Text': {'style': 'TextStyles/InkLabel', 'balance': True, 'minScale': .7},
                      'UITextLookup': {'stringKey': line.key}}]}
    if line.tail is not None:
        balloon['children'].append({'name': 'Tail', 'RectTransform': {'anchor': 'BOTTOM', 'position': [line.tail, -40],
                                                                      'size': 72, 'ignoreLayout': True},
                                    'Image': {'sprite': 'Sprites/Widgets/BubbleTail'}})
    return {
        'name': line.name, 'active': False, 'RectTransform': {'position': list(line.place), 'size': [640, 0]},
        'Animator': {'controller': {'default': 'Pop', 'states': {'Pop': {'tracks': {
            'Balloon:scale': [[0, .3], [.25, 1, 'outBack']]}}}}},
        'children': [balloon],
    }


def _dump(tree):
    return json.dumps(tree, indent=1) + '\n'
