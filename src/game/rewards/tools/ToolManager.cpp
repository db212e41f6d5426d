/*
 * Keeps the earned tools as a saved list of tool IDs and works out when a new one is due.
 * TryUnlockTool walks the tuning records, Unlock saves a due tool and shows a pop-up if it is new,
 * and PopupComplete counts the answers until the caller's callback can run.
 */
#include "game/rewards/tools/ToolManager.h"

#include "base/Lists.h"
#include "core/Brelvo.h"
#include "engine/fields/Fields.h"
#include "game/common/Tuning.h"
#include "game/common/save/GameBuckets.h"
#include "game/rewards/tools/NewToolUnlockedPopUp.h"
#include "game/rewards/tools/ToolScriptable.h"

#include <algorithm>
#include <limits>

namespace pw {

PW_REGISTER(ToolManager);

void ToolManager::Describe(Fields<ToolManager>& fields) {
    fields.Add("tools", &ToolManager::m_tools);
    fields.Add("unlockedFromTheStart", &ToolManager::m_unlockedFromTheStart);
}

void ToolManager::OnStart() {
    // No pop-ups are asked for here, so the waiting count stays as it is; on later starts the
    // tools are already in the saved list and are not added twice.
    for (const auto& tool : m_unlockedFromTheStart) {
        Unlock(*tool, false);
    }
}

bool ToolManager::HasToolUnlocked(std::string_view toolType) const {
    return Lists::Contains(Brelvo::GetList<std::string>(BucketGameplay::TOOLS_UNLOCKED), toolType);
}

int ToolManager::LevelUnlocked(std::string_view tool) const {
    const std::vector<ToolServerData>& records = RemoteTuning().toolSettings->toolData;
    const auto record = std::ranges::find(records, tool, &ToolServerData::clientID);
    return record == records.end() ? std::numeric_limits<int>::max() : record->levelUnlockedOn;
}

std::shared_ptr<ToolScriptable> ToolManager::GetToolDataFromClientID(std::string_view clientID) const {
    const auto tool = std::ranges::find(m_tools, clientID, &ToolScriptable::toolID);
    return tool == m_tools.end() ? nullptr : *tool;
}

void ToolManager::TryUnlockTool(int levelIndex, Callback<> onComplete) {
    m_onCompleteFlow = std::move(onComplete);
    bool announced = false;
    const auto settings = RemoteTuning().toolSettings.Share();
    for (const ToolServerData& record : settings->toolData) {
        const auto tool = GetToolDataFromClientID(record.clientID);
        // Due means at or past the level, so a tool set for level 5 is still picked up at level 7
        // if it was missed. A record that matches no tool in m_tools is skipped.
        if (tool && record.levelUnlockedOn <= levelIndex) {
            announced |= Unlock(*tool, true);
        }
    }
    // With no pop-up there is no answer to wait for, so the flow has to be completed here.
    if (!announced) {
        m_onCompleteFlow.CallOnce();
    }
}

bool ToolManager::Unlock(const ToolScriptable& tool, bool showPopUp) {
    auto unlocked = Brelvo::GetList<std::string>(BucketGameplay::TOOLS_UNLOCKED);
    const bool isNew = !Lists::Contains(unlocked, tool.toolID);
    if (isNew) {
        unlocked.push_back(tool.toolID);
    }
    Brelvo::SetList(BucketGameplay::TOOLS_UNLOCKED, unlocked);
    if (isNew && showPopUp) {
        ++m_popupsWaitingFor;
        PopUpBase::ShowPopup<NewToolUnlockedPopUp>(NewToolUnlockedPopUp::PREFAB_NAME)
            ->Config(tool, {this, &ToolManager::PopupComplete});
    }
    return isNew;
}

void ToolManager::PopupComplete() {
    // With two new tools the count goes from 2 to 1 to 0, and the second answer completes the
    // flow.
    if (--m_popupsWaitingFor <= 0) {
        m_onCompleteFlow.CallOnce();
    }
}

} // namespace pw
