"""The shared materials as other glTF viewers see them. In the game, assets/Materials/<name>.json replaces each."""


def material(roughness=1.0, base=1.0, emission=0.0, alpha=1.0, blended=False, double_sided=False):
    entry = {'pbrMetallicRoughness': {'baseColorFactor': [base, base, base, alpha], 'metallicFactor': 0,
                                      'roughnessFactor': roughness}}
    if emission:
        entry['emissiveFactor'] = [emission] * 3
    if blended:
        entry['alphaMode'] = 'BLEND'
    if double_sided:
        entry['doubleSided'] = True
    return entry


MATERIALS = {
    'Matte': material(),
    'Road': material(),
    'Gloss': material(roughness=.38),
    'Paint': material(roughness=.38),
    'Skin': material(roughness=.75),
    'Glass': material(roughness=.2, blended=True),
    'Lamp': material(base=.25, emission=.8),
    'NightLamp': material(base=.25, emission=.8),
    'Glow': material(base=0, emission=1, blended=True, double_sided=True),
    'NightGlow': material(base=0, emission=1, blended=True, double_sided=True),
}
