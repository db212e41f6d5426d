#pragma once

#include "ads/xpromo/display/XPromoState.h"
#include "base/Callback.h"

#include <deque>
#include <memory>
#include <string>

namespace pw {

/// Runs the stages of one house advert in order, and reports each stage's touches to analytics. A skip moves on; an
/// exit, or a skip of the last stage, ends the advert.
class XPromoStateMachineManager : public Tracked, public XPromoState::IDelegate {
public:
    using Stages = std::deque<std::unique_ptr<XPromoState>>;

    struct Outcomes {
        Callback<> failed;
        Callback<> skipped; // kept, though a skip of the last stage finishes the advert
        Callback<> finished;
        Callback<> clicked;
    };

    /// Starts the first stage at once; without one, the advert has failed.
    XPromoStateMachineManager(std::string appAdId, std::string adUniqueId, Stages stages, Outcomes outcomes);
    ~XPromoStateMachineManager() override;

    XPromoState* CurrentState() const { return m_currentState.get(); }
    int StateIndex() const { return m_stateIndex; }

    void OnStageSkipped(const std::string& appData) override;
    void OnStageExit(const std::string& appData) override;
    void OnUrlOpened(const std::string& appData) override;
    void OnStageFailed() override { m_outcomes.failed(); }

private:
    void GetCurrentState();
    void ChangeState(XPromoState* state);
    void Report(const std::string& appData) const;
    /// A finished stage is kept until the next one replaces it, since it may still be on the stack that reported.
    void Retire();

    Stages m_stateList;
    std::unique_ptr<XPromoState> m_currentState;
    XPromoState* m_nextState = nullptr;
    std::unique_ptr<XPromoState> m_retired;
    Outcomes m_outcomes;
    std::string m_appAdId;
    std::string m_adUniqueId;
    int m_stateIndex = 0;
    int m_statePreliminaryIndex = 0;
};

} // namespace pw
