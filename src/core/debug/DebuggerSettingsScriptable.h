/*
 * Holds a list of logging switches, one entry per system, beside a separate switch for the debug
 * console.
 */
#pragma once

#include "base/EnumNames.h"
#include "core/debug/SharedSystems.h"
#include "engine/resources/Asset.h"

#include <string_view>
#include <vector>

namespace pw {

/// Whether one system logs.
struct DebuggerSetting {
    static void Describe(Fields<DebuggerSetting>& fields);

    std::string_view SystemName() const { return EnumName(debugSystem); }

    // Starts at zero, which is SERVER, not an empty value.
    SharedSystems::Systems debugSystem{};
    bool isEnabled = false;
};

/// The debugger's switches. By default it lists every system by name, each switched off.
class DebuggerSettingsScriptable : public Asset {
public:
    // Debugger::Init loads the asset by this path.
    static constexpr std::string_view SCRIPTABLE_RESOURCES_PATH = "DebuggerSettings/DebuggerSettings";

    static void Describe(Fields<DebuggerSettingsScriptable>& fields);

    DebuggerSettingsScriptable();
    // Takes the list as it comes: nothing is sorted, completed or checked for duplicates.
    explicit DebuggerSettingsScriptable(std::vector<DebuggerSetting> settings)
        : m_debuggerSettings(std::move(settings)) {}

    // Refers to the asset's own list, so a later SetAllEnabled shows through it.
    const std::vector<DebuggerSetting>& DebuggerSettings() const { return m_debuggerSettings; }
    bool DebugConsoleEnabled() const { return m_debugConsoleEnabled; }
    // Leaves the console switch as it is.
    void SetAllEnabled(bool value);

private:
    std::vector<DebuggerSetting> m_debuggerSettings;
    // On by default, unlike the systems.
    bool m_debugConsoleEnabled = true;
};

} // namespace pw
