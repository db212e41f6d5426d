/*
 * Names the stored fields of the debug switches and builds their default list, one entry per
 * system that parses from its name, sorted for reading.
 */
#include "core/debug/DebuggerSettingsScriptable.h"

#include "base/text/Strings.h"
#include "engine/fields/Fields.h"

#include <algorithm>

namespace pw {

PW_REGISTER(DebuggerSettingsScriptable);

void DebuggerSetting::Describe(Fields<DebuggerSetting>& fields) {
    fields.Add("debugSystem", &DebuggerSetting::debugSystem);
    fields.Add("isEnabled", &DebuggerSetting::isEnabled);
}

void DebuggerSettingsScriptable::Describe(Fields<DebuggerSettingsScriptable>& fields) {
    fields.Add("debuggerSettings", &DebuggerSettingsScriptable::m_debuggerSettings);
    fields.Add("debugConsoleEnabled", &DebuggerSettingsScriptable::m_debugConsoleEnabled);
}

// Entries start disabled, since only the system is given. Sorting in lower case puts GAME_CORE
// before GAMEPLAY_RECORDING; in capitals "P" would come before "_" and reverse them.
DebuggerSettingsScriptable::DebuggerSettingsScriptable() {
    for (const std::string_view name : ENUM_NAMES<SharedSystems::Systems>) {
        if (const auto system = ParseEnum<SharedSystems::Systems>(name)) {
            m_debuggerSettings.push_back({*system});
        }
    }
    // In lower case, "_" comes before the letters, as it does in a dictionary.
    std::ranges::sort(m_debuggerSettings, {},
                      [](const DebuggerSetting& setting) { return Strings::ToLower(setting.SystemName()); });
}

void DebuggerSettingsScriptable::SetAllEnabled(bool value) {
    // Taken by reference, so that the stored entries change and not copies.
    for (DebuggerSetting& setting : m_debuggerSettings) {
        setting.isEnabled = value;
    }
}

} // namespace pw
