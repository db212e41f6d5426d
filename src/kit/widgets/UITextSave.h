#pragma once

#include "engine/scene/Component.h"

namespace pw {

/// Keeps a label's authored wording beside it, for code that overwrites the label.
class UITextSave : public Component {
public:
    static void Describe(Fields<UITextSave>& fields);

    std::string originalText;
};

} // namespace pw
