"""What the game instantiates: a template for each driver and for the officer's story parts, and their animators."""
import json

from people import firstperson, seated, standing
from people.held import attachment
from people.looks import looks

FADE_SECONDS = .2
# Names that story scripts use for clips that already exist under another name.
ALIASES = {'Character_Walk': 'Character-Walk'}
# Played when the third-person officer fires: the shot's action is called as the prongs leave.
TASER_FIRED_SECONDS = standing.TASER_FIRED_SECONDS
COP_STATES = 'Character-Idle', 'Character-Walk', 'WieldTaser', 'COP-TICKET'
# What the suspect whom the officer tases plays.
STORY_STATES = ('Character-Idle', 'Character_Walk', 'Character-Floor', 'Character-HandsUp', 'Character-HandsUpLoop',
                'Character-Elettricuted')


def _text(document):
    return json.dumps(document, indent=2) + '\n'


def _state(act):
    return {'loop': True} if act.loops else {'next': act.then, 'fade': FADE_SECONDS} if act.then else None


def _states(acts):
    states = {name: _state(perform()) for name, perform in acts.items()}
    return {name: state for name, state in states.items() if state}


def animator():
    """The model of clips supplies every state; only those that loop or lead on need saying."""
    aliases = {alias: {'clip': clip} | (_state((seated.ACTS | standing.ACTS)[clip]()) or {})
               for alias, clip in ALIASES.items()}
    return _text({'type': 'AnimatorController', 'model': 'Models/People/Clips', 'default': 'Character-Sit',
                  'states': _states(seated.ACTS | standing.ACTS) | aliases})


def _standing(extra=None):
    aliases = {alias: {'clip': clip} | (_state(standing.ACTS[clip]()) or {}) for alias, clip in ALIASES.items()}
    return {'type': 'AnimatorController', 'model': 'Models/People/Clips', 'default': 'Character-Idle',
            'states': _states(standing.ACTS) | aliases | (extra or {})}


def standing_animator():
    """The shared clips for a figure on its feet, as in a story's scenes."""
    return _text(_standing())


def cop_animator():
    """As a figure on its feet, with the shot calling back to the officer's code."""
    return _text(_standing({'WieldTaser': {'events': [[TASER_FIRED_SECONDS, 'TaserFired']]}}))


def arms_animator():
    """Only the torch's clip switches its beam on."""
    states = {name: (_state(perform()) or {}) | {'tracks': {'Beam:active': [[0, name == firstperson.TORCH_CLIP]]}}
              for name, perform in firstperson.ACTS.items()}
    return _text({'type': 'AnimatorController', 'model': 'Models/People/OfficerArms',
                  'default': 'HumanoidCharacter-IdleTop', 'states': states})


def driver(name, person):
    return _text({
        'from': f'Models/People/{name}',
        # The car's roof would dim the face, which has to be the clearest thing in the picture.
        'overrides': {'Body': {'SkinnedMeshRenderer': {'receivesShadows': False}}},
        'Animator': {'controller': 'Animators/Character'},
        'AnimatorHelper': {'animStates': list(seated.ACTS)},
        'CharacterController': {'animatorHelper': '.', 'mugShot': f'Sprites/Mugshots/{name}', 'head': 'CameraLevel',
                                'seatbelt': 'Seatbelt', 'looks': looks(name, person)},
    })


def suspect(name):
    """A driver on their feet, for the officer to tase; out of the car, without the seat belt."""
    return _text({
        'from': f'Models/People/{name}',
        'overrides': {'Seatbelt': {'active': False}},
        'Animator': {'controller': 'Animators/Standing'},
        'AnimatorHelper': {'animStates': list(STORY_STATES)},
    })


def cop():
    return _text({
        'from': 'Models/People/Officer',
        'Animator': {'controller': 'Animators/Cop'},
        'AnimatorHelper': {'animStates': list(COP_STATES)},
    })


def officer_arms():
    beam = {'name': 'Beam', 'active': False, 'rotation': [0, 180, 0],  # out of the lens, at the little finger's end
            'Light': {'kind': 'SPOT', 'color': '#ffe6b0', 'intensity': 2.5, 'range': 16, 'spotAngle': 38}}
    return _text({
        'from': 'Models/People/OfficerArms',
        'overrides': {'Torch': {'children': [beam]}},
        'Animator': {'controller': 'Animators/OfficerArms'},
        'AnimatorHelper': {'animStates': list(firstperson.ACTS)},
    })


def _holding(name, model, place, state):
    """A figure with a model in its right fist, for the clip that uses it; out of the car, without the seat belt."""
    return _text({
        'from': f'Models/People/{name}',
        'overrides': {'Seatbelt': {'active': False}, 'HandRight': {'children': [{'from': model} | place]}},
        'Animator': {'controller': 'Animators/Standing'},
        'AnimatorHelper': {'animStates': ['Character-Idle', 'Character-Walk', state]},
    })


def digger(name):
    grip = standing.SHOVEL_TIP + standing.SHOVEL_GRIP
    return _holding(name, 'Models/Story/Cemetery/Shovel',
                    attachment((0, grip, 0), (0, 1, 0), (1, 0, 0), (0, 1, 0), (1, 0, 0), -1, standing.SHOVEL_SCALE),
                    'Character-Dig')


def bag_carrier(name):
    return _holding(name, 'Models/Story/Bank/MoneyBag',
                    attachment((0, .72, 0), (0, 1, 0), (1, 0, 0), (0, -1, 0), (1, 0, 0), -1, .7),
                    'Character-CarryBag')
