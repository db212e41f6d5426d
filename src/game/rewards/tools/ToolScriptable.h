#pragma once

#include "engine/resources/Asset.h"

#include <vector>

namespace pw {

class Sprite;

/// One of the officer's tools, and how it is announced. The two texts are localisation keys.
struct ToolScriptable : Asset {
    static void Describe(Fields<ToolScriptable>& fields);

    std::string toolID;
    std::shared_ptr<Sprite> icon;
    std::string unlockText;
    std::string descriptionKey;
};

/// Hints on using a tool.
struct ToolTips {
    std::vector<std::string> toolTips;
};

} // namespace pw
