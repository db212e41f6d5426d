/*
 * Switches its own object off when a scan starts, and on being enabled if IsNeeded says no.
 */
#include "game/patrol/hud/ScanHint.h"

#include "engine/fields/Fields.h"
#include "game/common/GameplayEvents.h"
#include "game/common/Tuning.h"
#include "game/common/progress/ProgressionManager.h"

namespace pw {

PW_REGISTER(ScanHint);

void ScanHint::Describe(Fields<ScanHint>& /*fields*/) {}

void ScanHint::OnCreate() {
    GameplayEvents::ScannerStarted.Add(this, &ScanHint::Hide);
}

void ScanHint::OnEnable() {
    // Without a progression manager the bar counts as empty, so the level alone decides.
    const float bar = ProgressionManager::Exist() ? ProgressionManager::Instance()->ProgressionBarPercent() : 0;
    if (!IsNeeded(CurrentLevel(), bar)) {
        Hide();
    }
}

} // namespace pw
