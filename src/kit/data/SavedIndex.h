#pragma once

#include <string>

namespace pw {

/// Where an Accessor keeps its index: in the save data's buckets, or in the preferences under both keys joined.
struct SavedIndex {
    int Get(int defaultValue) const;
    void Set(int value) const;

    std::string key;
    std::string subKey;
    bool useBuckets = false;
};

} // namespace pw
