/*
 * Decides whether play may start, from the device's reachability, the gate in the settings and the
 * use statistics. Play is refused only when all conditions hold together, and the refusal opens
 * the pop-up in the same call.
 */
#include "core/device/NetworkSettingsManager.h"

#include "core/Brelvo.h"
#include "core/popups/PopUpForceConnection.h"
#include "core/save/UseStatsManager.h"
#include "platform/Platform.h"
#include "platform/Reachability.h"
#include "settings/GameSettings.h"

namespace pw {
namespace {

bool IsConnectionRequired() {
    const auto settings = Brelvo::GetGameSettings();
    if (!settings || !settings->forceConnectionSettings) {
        return false;
    }
    const ForceConnectionSettings& gate = *settings->forceConnectionSettings;
    const UseStatsManager& stats = *Ruzevore::Core()->GetUseStats();
    // Reaching a threshold is enough: with showAfterXGames at 3, the third play meets it, but too
    // few boots or sessions still let play go on.
    return gate.enabled && stats.GetTotalNumberOfPlays() >= gate.showAfterXGames &&
           stats.GetNumberOfBoots() >= gate.showAfterXBoots && stats.GetNumberOfSessions() >= gate.showAfterXSessions;
}

} // namespace

bool NetworkSettingsManager::IsInAirplaneMode() {
    return !Platform::Get().reachability.IsReachable();
}

bool NetworkSettingsManager::CheckCanPlay(Callback<> closeCallback) const {
    // The order matters: the delegate is tested before it is asked for its pop-up. When play may
    // start, closeCallback is dropped uncalled.
    if (!IsInAirplaneMode() || !m_delegate || !m_delegate->GetForceConnectionPopUp() || !IsConnectionRequired()) {
        return true;
    }
    PopUpBase::ShowPopup<PopUpForceConnection>(m_delegate->GetForceConnectionPopUp(), std::move(closeCallback));
    return false;
}

} // namespace pw
