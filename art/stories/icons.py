"""The picture over each decision button's caption, by story and stage: pass first, then fail. Each names a sprite of
Sprites/Icons; the verbs are drawn in art/interface/story_icons.py, and the officer's tools are shared with the patrol."""

ICONS = {
    'Accident': [('Cone', 'Camera'), ('Look', 'Radio'), ('FirstAid', 'Ticket'), ('Phone', 'Sleep')],
    'Cemetery': [('Look', 'SteeringWheel'), ('Ask', 'Hand'), ('Footprints', 'Ghost'), ('Arrest', 'Hand')],
    'Chase': [('Pursuit', 'Pizza'), ('SteeringWheel', 'Sleep'), ('Pursuit', 'Ask'), ('PullOver', 'Hand')],
    'Construction': [('HardHat', 'FaceGood'), ('Ask', 'Arrest'), ('Ladder', 'RedButton'), ('Arrest', 'Camera')],
    'Heist': [('Footprints', 'Door'), ('Cover', 'Ticket'), ('Key', 'Bribe'), ('Cone', 'Door'), ('Arrest', 'Robber')],
    'Hostage': [('Talk', 'Music'), ('Phone', 'Pizza'), ('Talk', 'Clock'), ('Footprints', 'Door'), ('Arrest', 'Restart')],
    'Pickup': [('PullOver', 'Loudspeaker'), ('Look', 'Talk'), ('Ask', 'LetGo'), ('Key', 'Hand')],
    'Pool': [('Look', 'Sleep'), ('Splash', 'Hand'), ('Footprints', 'Arrest'), ('Arrest', 'Splash')],
    'Tank': [('Pursuit', 'Hand'), ('Ladder', 'Wrench'), ('Door', 'Look'), ('Key', 'RedButton')],
    'UFO': [('Look', 'Star'), ('Hand', 'Cone'), ('Ticket', 'Ask'), ('Key', 'Cow')],
}


def sprites(story, stage):
    """The two sprite paths of a stage, numbered from 1."""
    passed, failed = ICONS[story][stage - 1]
    return f'Sprites/Icons/{passed}', f'Sprites/Icons/{failed}'
