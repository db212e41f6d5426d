/*
 * Keeps one integer in one of two stores, chosen anew on each call, so a value set while
 * useBuckets was on is looked for elsewhere once it is off.
 */
#include "kit/data/SavedIndex.h"

#include "core/Ruzevore.h"
#include "platform/KeyValueStore.h"
#include "platform/Platform.h"

namespace pw {

int SavedIndex::Get(int defaultValue) const {
    return useBuckets ? Ruzevore::Core()->GetInt(key, defaultValue, subKey)
                      : Platform::Get().preferences.GetInt(key + subKey, defaultValue);
}

void SavedIndex::Set(int value) const {
    if (useBuckets) {
        Ruzevore::Core()->SetInt(key, value, subKey);
    } else {
        Platform::Get().preferences.SetInt(key + subKey, value);
    }
}

} // namespace pw
