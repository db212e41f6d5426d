/*
 * Maps the journal's current mutation index to its back-end key, after the base document's own
 * keys.
 */
#include "backend/economy/journal/MutationHistoryData.h"

#include "serverobjects/KeyMap.h"

namespace pw {

void MutationHistoryData::AddMappings(KeyMap& keys) const {
    ServerObjectDocument::AddMappings(keys);
    keys.Add("current_mutation_index", &MutationHistoryData::currentMutationIndex);
}

} // namespace pw
