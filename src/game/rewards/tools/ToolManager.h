#pragma once

#include "core/scene/MonoSingleton.h"

namespace pw {

struct ToolScriptable;

/// Remembers which tools the officer has earned, and announces new ones at the end of a level.
class ToolManager : public MonoSingleton<ToolManager> {
public:
    static constexpr std::string_view PURSUIT = "Pursuit";
    static constexpr std::string_view ARREST = "Arrest";
    static constexpr std::string_view RAM = "Ram";
    static constexpr std::string_view PA = "PA";

    static void Describe(Fields<ToolManager>& fields);

    bool HasToolUnlocked(std::string_view toolType) const;
    /// The level index from which the tool is unlocked; the largest int when the settings do not name it.
    int LevelUnlocked(std::string_view tool) const;
    std::shared_ptr<ToolScriptable> GetToolDataFromClientID(std::string_view clientID) const;

    /// Unlocks every tool that is due by this level, and completes once all of their pop-ups have been answered.
    void TryUnlockTool(int levelIndex, Callback<> onComplete);
    /// False when the tool was unlocked already.
    bool Unlock(const ToolScriptable& tool, bool showPopUp);
    void PopupComplete();

private:
    void OnStart() override;

    std::vector<std::shared_ptr<ToolScriptable>> m_tools;
    std::vector<std::shared_ptr<ToolScriptable>> m_unlockedFromTheStart;

    Callback<> m_onCompleteFlow;
    int m_popupsWaitingFor = 0;
};

} // namespace pw
