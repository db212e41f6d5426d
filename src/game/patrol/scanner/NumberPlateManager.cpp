/*
 * Shuffles the registrations once, then deals them by a running index that wraps: with three
 * plates, the fourth call repeats the first. An empty list gives an empty string.
 */
#include "game/patrol/scanner/NumberPlateManager.h"

#include "engine/fields/Fields.h"
#include "kit/helpers/ListExtensions.h"

namespace pw {

PW_REGISTER(NumberPlateManager);

void NumberPlateManager::Describe(Fields<NumberPlateManager>& fields) {
    fields.Add("numPlates", &NumberPlateManager::m_numPlates);
}

void NumberPlateManager::Init() {
    ListExtensions::Shuffle(m_numPlates);
}

std::string NumberPlateManager::GetPlate() {
    return m_numPlates.empty() ? std::string() : m_numPlates[m_index++ % m_numPlates.size()];
}

} // namespace pw
