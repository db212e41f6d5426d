/*
 * Binds the fields of an animation state and reads it from either of two forms of data.
 */
#include "core/ui/UIAnimState.h"

#include "engine/animation/Animator.h"
#include "engine/fields/Fields.h"

namespace pw {

void UIAnimState::Describe(Fields<UIAnimState>& fields) {
    fields.Add("animationName", &UIAnimState::animationName);
    fields.Add("isPositionRelative", &UIAnimState::isPositionRelative);
    fields.Add("overrideFirstPosition", &UIAnimState::overrideFirstPosition);
}

int UIAnimState::GetHash() const {
    return Animator::StringToHash(animationName);
}

void ReadValue(UIAnimState& state, const DataNode& node, const ReadScope& scope) {
    // A bare text is taken as the animation's name and leaves the other two fields as they were;
    // other kinds of node are read by the field names in Describe.
    if (node.Is(DataNode::Kind::TEXT)) {
        ReadValue(state.animationName, node, scope);
    } else {
        FieldsOf<UIAnimState>().Read(&state, node, scope);
    }
}

} // namespace pw
