#pragma once

#include "engine/fields/Described.h"

#include <string>

namespace pw {

class DataNode;
struct ReadScope;

/// A state that a UIAnimator may play. A file can give just its name.
struct UIAnimState {
    static void Describe(Fields<UIAnimState>& fields);

    int GetHash() const;

    std::string animationName;
    /// The animated position is an offset from where the object stood.
    bool isPositionRelative = false;
    /// The object blends from where it stood into the animated position.
    bool overrideFirstPosition = false;
};

void ReadValue(UIAnimState& state, const DataNode& node, const ReadScope& scope);

} // namespace pw
