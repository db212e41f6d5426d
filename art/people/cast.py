"""Who there is. Any driver may turn up with any record, so only the robbers' costume says anything."""
from dataclasses import dataclass

from people import clothes, hair, headwear, props
from people.sculpt import Slot

# The colours that a driver's look may change, numbered from 1 in this order; the models and the game share the numbers.
SLOTS = 'skin', 'hair', 'brows', 'iris', 'top', 'sleeves', 'trousers', 'shoes', 'accent', 'hat', 'coat', 'lips', 'lids', \
    'stripes'


@dataclass(frozen=True)
class Person:
    skin: str
    hair: str
    iris: str
    top: str
    sleeves: str
    trousers: str
    shoes: str
    outfit: tuple  # builders, each called with the mesh and the person
    accent: str = 'berry'  # glasses, ties, bands and scarves
    hat: str = None
    coat: str = None
    belly: float = 0
    limbs: float = 1
    jowl: float = .06
    nose: tuple = (.040, .036, .032)
    iris_size: float = 1
    brow: float = .016
    brows: str = None  # where they differ from the hair
    lips: str = None
    lids: str = None
    stripes: str = None
    short_sleeves: bool = False
    drives: bool = True  # and so needs a seat belt and the props of the window clips

    def __post_init__(self):
        for number, field in enumerate(SLOTS, 1):
            if getattr(self, field):
                object.__setattr__(self, field, Slot(getattr(self, field), number))


SLIM = dict(belly=-.1, limbs=.86, jowl=-.02)
ROUND = dict(belly=.3, limbs=1.08, jowl=.12)
BURLY = dict(belly=.45, limbs=1.22, jowl=.14)
FINE = dict(nose=(.034, .028, .025), brow=.012, iris_size=1.07)
BOLD = dict(nose=(.052, .046, .04), brow=.021, iris_size=.88)
STRIPED = dict(top='white', sleeves='white', trousers='charcoal', shoes='ink', stripes='charcoal', lids='charcoal')

CAST = dict(
    Grandmother=Person(
        'honey', 'silver', 'chestnut', 'cream', 'lilac', 'plum', 'plum',
        (hair.bun, headwear.glasses, clothes.cardigan, clothes.pearls, clothes.skirt),
        belly=.24, limbs=.88, jowl=.1, brow=.012, lips='berry'),
    Director=Person(
        'cocoa', 'espresso', 'chestnut', 'white', 'teal', 'deep', 'coral',
        (hair.puff, headwear.earrings, clothes.suit),
        lips='wine', **SLIM, **FINE),
    Trucker=Person(
        'peach', 'ginger', 'moss', 'cream', 'cream', 'denim', 'wood',
        (hair.cropped, headwear.ball_cap, hair.beard, hair.moustache, clothes.work_vest),
        accent='orange', hat='denim', coat='moss', short_sleeves=True, **BURLY, **BOLD),
    Student=Person(
        'peach', 'chestnut', 'teal', 'orange', 'orange', 'denim', 'red',
        (hair.quiff, hair.freckles, clothes.hoodie),
        belly=-.06, limbs=.9, jowl=.03, nose=(.034, .034, .028)),
    Chef=Person(
        'umber', 'ink', 'chestnut', 'white', 'white', 'charcoal', 'ink',
        (hair.cropped, headwear.toque, hair.moustache, clothes.double_breasted, clothes.scarf),
        accent='red', **ROUND, **BOLD),
    Professor=Person(
        'porcelain', 'white', 'blue', 'cream', 'moss', 'wood', 'espresso',
        (hair.tufts, hair.moustache, headwear.glasses, clothes.cardigan, clothes.bow_tie),
        accent='wine', brows='silver', jowl=.02, **BOLD),
    Painter=Person(
        'porcelain', 'ink', 'moss', 'white', 'white', 'navy', 'red',
        (hair.bob, headwear.beret, clothes.scarf),
        accent='orange', hat='red', stripes='blue', lips='red', **SLIM, **FINE),
    Farmer=Person(
        'honey', 'chestnut', 'chestnut', 'red', 'red', 'denim', 'moss',
        (hair.cropped, headwear.brimmed_hat, hair.goatee, clothes.dungarees),
        accent='moss', hat='blond', short_sleeves=True, **ROUND),
    Builder=Person(
        'umber', 'espresso', 'moss', 'water', 'water', 'denim', 'wood',
        (hair.bob, headwear.hard_hat, clothes.safety_vest),
        hat='yellow', coat='coral', lips='wine', short_sleeves=True, limbs=1.08, **FINE),
    Drummer=Person(
        'porcelain', 'rose', 'teal', 'charcoal', 'charcoal', 'plum', 'ink',
        (hair.mohawk, headwear.earrings, clothes.emblem, clothes.belt),
        accent='lime', brows='chestnut', short_sleeves=True, belly=-.08, limbs=.92, jowl=0),
    Jogger=Person(
        'peach', 'blond', 'blue', 'pink', 'pink', 'plum', 'teal',
        (hair.ponytail, hair.freckles, clothes.hoodie),
        accent='teal', lips='coral', **SLIM, **FINE),
    Banker=Person(
        'honey', 'ink', 'espresso', 'white', 'navy', 'navy', 'ink',
        (hair.parting, headwear.square_glasses, clothes.suit, clothes.tie),
        accent='red', belly=.1, nose=(.036, .044, .036)),
    DiscJockey=Person(
        'cocoa', 'ink', 'chestnut', 'lilac', 'lilac', 'charcoal', 'white',
        (hair.curls, headwear.headphones, clothes.emblem),
        accent='lime', short_sleeves=True, jowl=.02, nose=(.048, .032, .03)),
    Florist=Person(
        'honey', 'espresso', 'moss', 'yellow', 'yellow', 'moss', 'coral',
        (hair.long_hair, headwear.flower, clothes.dungarees),
        accent='pink', lips='berry', short_sleeves=True, belly=.16, jowl=.09, **FINE),
    Grandfather=Person(
        'cocoa', 'silver', 'chestnut', 'ice', 'wine', 'sand', 'wood',
        (hair.cropped, headwear.flat_cap, hair.beard, clothes.cardigan),
        hat='moss', belly=.2, jowl=.08, **BOLD),
    Skier=Person(
        'porcelain', 'ginger', 'moss', 'water', 'water', 'navy', 'white',
        (hair.long_hair, hair.freckles, headwear.bobble_hat, clothes.scarf),
        accent='cream', hat='berry', lips='coral', jowl=.05, **FINE),
    Gamer=Person(
        'umber', 'plum', 'chestnut', 'mint', 'mint', 'denim', 'orange',
        (hair.bunches, headwear.square_glasses, clothes.hoodie),
        accent='yellow', lips='wine', brows='espresso', limbs=.9, **FINE),
    Coach=Person(
        'peach', 'espresso', 'chestnut', 'red', 'red', 'navy', 'white',
        (hair.cropped, headwear.headband, hair.moustache, clothes.collar, clothes.emblem),
        accent='white', **ROUND),
    Robber=Person(
        'porcelain', 'blond', 'blue', outfit=(hair.cropped, headwear.mask, headwear.beanie),
        hat='plum', limbs=.85, jowl=0, nose=(.032, .066, .034), **STRIPED),
    CatBurglar=Person(
        'honey', 'chestnut', 'moss', outfit=(hair.ponytail, headwear.mask, clothes.scarf),
        accent='red', lips='berry', **SLIM, **FINE, **STRIPED),
    Safecracker=Person(
        'peach', 'silver', 'teal', outfit=(hair.cropped, headwear.mask, headwear.flat_cap, hair.moustache),
        hat='charcoal', **BURLY, **BOLD, **STRIPED),
    Officer=Person(
        'umber', 'ink', 'chestnut', 'blue', 'blue', 'navy', 'ink',
        (hair.cropped, headwear.peaked_cap, hair.moustache, clothes.safety_vest, clothes.collar, clothes.tie,
         clothes.badge, clothes.belt, props.taser, props.notebook, props.pen, props.ticket),
        accent='navy', coat='lime', belly=.14, limbs=1.08, jowl=.09, nose=(.046, .038, .033), brow=.018,
        short_sleeves=True, drives=False),
)
