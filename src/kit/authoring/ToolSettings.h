#pragma once

#include "engine/resources/Asset.h"

#include <string>
#include <vector>

namespace pw {

/// What the authoring tools keep among the assets. The game reads none of it.
namespace Authoring {

struct ToolTips {
    static void Describe(Fields<ToolTips>& fields);

    std::vector<std::string> toolTips;
};

struct SocialSdkWindowSettings {
    static void Describe(Fields<SocialSdkWindowSettings>& fields);

    std::string className;
    std::string link;
};

struct KeystoreSettings {
    static void Describe(Fields<KeystoreSettings>& fields);

    std::string passSuffix;
};

struct DesktopToolSettings : Asset {
    static void Describe(Fields<DesktopToolSettings>& fields);

    ToolTips desktopToolTips;
};

struct EditorToolSettings : Asset {
    static void Describe(Fields<EditorToolSettings>& fields);

    SocialSdkWindowSettings socialSdkWindowSettings;
    KeystoreSettings keystoreSettings;
    ToolTips editorToolTips;
};

} // namespace Authoring

} // namespace pw
