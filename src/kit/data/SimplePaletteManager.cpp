/*
 * Hands out palettes by level, round and round.
 */
#include "kit/data/SimplePaletteManager.h"

#include "engine/fields/Fields.h"

namespace pw {

PW_REGISTER(SimplePaletteScriptable);
PW_REGISTER(SimplePaletteManager);

void SimplePaletteManager::Describe(Fields<SimplePaletteManager>& fields) {
    fields.Add("palettes", &SimplePaletteManager::m_palettes);
}

std::shared_ptr<SimplePaletteScriptable> SimplePaletteManager::GetPaletteForLevel(int levelIndex) const {
    // The test for none comes first, as a remainder by zero is undefined. With 3 palettes, level 7
    // gets 7 % 3 = 1, the second.
    return m_palettes.empty() ? nullptr : m_palettes.at(levelIndex % std::ssize(m_palettes));
}

} // namespace pw
