"""What the game instantiates: a template for each driver, and the animator that they share."""
import json

from people import seated, standing

FADE_SECONDS = .2


def _text(document):
    return json.dumps(document, indent=2) + '\n'


def _state(act):
    return {'loop': True} if act.loops else {'next': act.then, 'fade': FADE_SECONDS} if act.then else None


def animator():
    """The model of clips supplies every state; only those that loop or lead on need saying."""
    states = {name: _state(perform()) for name, perform in (seated.ACTS | standing.ACTS).items()}
    return _text({'type': 'AnimatorController', 'model': 'Models/People/Clips', 'default': 'Character-Sit',
                  'states': {name: state for name, state in states.items() if state}})


def driver(name):
    return _text({
        'from': f'Models/People/{name}',
        # The car's roof would dim the face, which has to be the clearest thing in the picture.
        'overrides': {'Body': {'SkinnedMeshRenderer': {'receivesShadows': False}}},
        'Animator': {'controller': 'Animators/Character'},
        'AnimatorHelper': {'animStates': list(seated.ACTS)},
        'CharacterController': {'animatorHelper': '.', 'mugShot': f'Sprites/Mugshots/{name}', 'head': 'CameraLevel',
                                'seatbelt': 'Seatbelt'},
    })
