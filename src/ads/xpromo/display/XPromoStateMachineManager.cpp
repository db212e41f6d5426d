/*
 * Steps through a queue of stages, acting as the delegate of the current one. The constructor
 * starts the first stage; a skip pulls the next from the queue until none is left, and an exit
 * finishes at once. Skips, exits and clicks are logged to analytics before the stage or the
 * outcome changes, so they carry the indices of the stage they belong to.
 */
#include "ads/xpromo/display/XPromoStateMachineManager.h"

#include "core/Ruzevore.h"
#include "core/analytics/AdSchemas.h"

namespace pw {

XPromoStateMachineManager::XPromoStateMachineManager(std::string appAdId, std::string adUniqueId, Stages stages,
                                                     Outcomes outcomes)
    : m_stateList(std::move(stages)),
      m_outcomes(std::move(outcomes)),
      m_appAdId(std::move(appAdId)),
      m_adUniqueId(std::move(adUniqueId)) {
    if (m_stateList.empty()) {
        m_outcomes.failed();
        return;
    }
    GetCurrentState();
    ChangeState(m_currentState.get());
}

XPromoStateMachineManager::~XPromoStateMachineManager() = default;

void XPromoStateMachineManager::GetCurrentState() {
    Retire();
    m_currentState = std::move(m_stateList.front());
    m_stateList.pop_front();
    // Only a look ahead: the queue still owns this stage until the next call moves it out.
    m_nextState = m_stateList.empty() ? nullptr : m_stateList.front().get();
    ++m_stateIndex;
}

void XPromoStateMachineManager::ChangeState(XPromoState* state) {
    m_statePreliminaryIndex = 0;
    if (!state) {
        m_outcomes.failed();
        return;
    }
    state->SetDelegate(this);
    state->OnStart();
}

void XPromoStateMachineManager::Retire() {
    if (m_currentState) {
        // With stages A, B and C, starting B retires A, and starting C retires B and destroys A.
        m_retired = std::move(m_currentState);
    }
}

void XPromoStateMachineManager::Report(const std::string& appData) const {
    Ruzevore::Analytics()->AddEvent(
        AdTouchesSchema(m_appAdId, m_adUniqueId, appData, m_stateIndex, m_statePreliminaryIndex));
}

void XPromoStateMachineManager::OnStageSkipped(const std::string& appData) {
    Report(appData);
    if (m_nextState) {
        GetCurrentState();
        ChangeState(m_currentState.get());
    } else {
        m_outcomes.finished();
    }
}

void XPromoStateMachineManager::OnStageExit(const std::string& appData) {
    Report(appData);
    m_outcomes.finished();
}

void XPromoStateMachineManager::OnUrlOpened(const std::string& appData) {
    Report(appData);
    // Raised after the report, so a stage's first click is logged with 0 and its second with 1;
    // the closing report then carries the number of clicks.
    ++m_statePreliminaryIndex;
    m_outcomes.clicked();
}

} // namespace pw
