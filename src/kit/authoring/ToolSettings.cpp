/*
 * Describes two settings assets and the plain structs nested in them. Only the assets are
 * registered; the nested structs are reached as fields of their owners.
 */
#include "kit/authoring/ToolSettings.h"

#include "engine/fields/Fields.h"

namespace pw {

namespace Authoring {

PW_REGISTER(DesktopToolSettings);
PW_REGISTER(EditorToolSettings);

// Inside this namespace the name means Authoring::ToolTips, a separate type from the pw::ToolTips
// declared beside ToolScriptable, which has no Describe.
void ToolTips::Describe(Fields<ToolTips>& fields) {
    fields.Add("toolTips", &ToolTips::toolTips);
}

void SocialSdkWindowSettings::Describe(Fields<SocialSdkWindowSettings>& fields) {
    fields.Add("className", &SocialSdkWindowSettings::className);
    fields.Add("link", &SocialSdkWindowSettings::link);
}

void KeystoreSettings::Describe(Fields<KeystoreSettings>& fields) {
    fields.Add("passSuffix", &KeystoreSettings::passSuffix);
}

void DesktopToolSettings::Describe(Fields<DesktopToolSettings>& fields) {
    fields.Add("desktopToolTips", &DesktopToolSettings::desktopToolTips);
}

void EditorToolSettings::Describe(Fields<EditorToolSettings>& fields) {
    fields.Add("socialSdkWindowSettings", &EditorToolSettings::socialSdkWindowSettings);
    fields.Add("keystoreSettings", &EditorToolSettings::keystoreSettings);
    fields.Add("editorToolTips", &EditorToolSettings::editorToolTips);
}

} // namespace Authoring

} // namespace pw
