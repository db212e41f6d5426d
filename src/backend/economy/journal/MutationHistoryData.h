#pragma once

#include "serverobjects/ServerObjectDocument.h"

namespace pw {

/// The back-end's receipt for an upload of the journal.
struct MutationHistoryData : ServerObjectDocument {
    static constexpr const char* OBJECT_TYPE = "mutation_history_data";

    void AddMappings(KeyMap& keys) const override;

    /// The highest index that it has applied.
    int currentMutationIndex = 0;
};

} // namespace pw
