#pragma once

#include "ads/xpromo/XPromoExtensions.h"
#include "ads/xpromo/display/XPromoStateMachineManager.h"

#include <memory>

namespace pw {

class XPromoAd;

/// Turns a cached creative into its stages before the show, and runs them when the show begins. It shows once.
class DisplayDriverManager : public Tracked {
public:
    ~DisplayDriverManager() override;

    /// A stage that cannot be built here fails the advert's load, once, and ends the build.
    void InitializeCrossPromo(const XPromoAd& ad, Callback<const XPromoAd&> failed);
    void DisplayCrossPromo(const std::string& adUniqueId, XPromoStateMachineManager::Outcomes outcomes);
    bool IsReady() const { return true; }
    std::size_t StageCount() const { return m_stateList.size(); }
    XPromoStateMachineManager* StateMachine() const { return m_stateMachine.get(); }

private:
    std::unique_ptr<XPromoStateMachineManager> m_stateMachine;
    XPromoStateMachineManager::Stages m_stateList;
    std::string m_creativeObjectID;
};

/// The stage for one asset type, or none for a type that cannot be shown.
namespace XPromoStages {
std::unique_ptr<XPromoState> Make(XPromoCreativeExtensions::AssetType type, const XPromoState::Setup& setup);
}

} // namespace pw
