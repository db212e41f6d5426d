"""Which of a driver's colours the game may change, and from which of its palettes, so that one figure can be many
people. Colours that share a name and a palette change together; white and cream clothes (shirts, blouses, a chef's
whites) stay as they are, as do shoes, which never show from the car."""
from common.palette import css
from people.cast import SLOTS

GARMENTS = 'top', 'sleeves', 'trousers', 'accent', 'hat', 'coat', 'stripes'
PLAIN = 'white', 'cream'
GREY, DYED = ('silver', 'white'), ('rose', 'plum')
# Where a figure's clothes say what they are, their palette says so too; None keeps a colour as it is.
CHOSEN = dict(
    Banker=dict(sleeves='suit', trousers='suit'),
    Builder=dict(hat='hardhat', coat='hivis'),
    Farmer=dict(hat=None),
    Trucker=dict(hat='suit'),
)


def palette(name, field, colour):
    if field in CHOSEN.get(name, {}):
        return CHOSEN[name][field]
    if field == 'skin':
        return 'skin'
    if field in ('hair', 'brows'):
        return 'grey' if colour in GREY else 'dyed' if colour in DYED else field
    if field == 'iris':
        return 'eyes'
    if field == 'lips':
        return 'lips'
    if field in GARMENTS and colour not in PLAIN:
        return 'garment'
    return None


def looks(name, person):
    """"palette colour slot..." for each group of slots that change together, the colour as the figure wears it."""
    groups = {}
    for number, field in enumerate(SLOTS, 1):
        colour = getattr(person, field)
        chosen = colour and palette(name, field, colour)
        if chosen:
            groups.setdefault((chosen, css(colour)[1:]), []).append(number)
    return [' '.join([chosen, colour, *map(str, slots)]) for (chosen, colour), slots in groups.items()]
