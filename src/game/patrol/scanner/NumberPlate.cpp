/*
 * Ties a plate to its driver and tracks whether it has been scanned. Config must come first, since
 * the collider lookup and the scan mark both go through the driver. During a chase the plate sits
 * on the default layer, and it returns to its own layer a little after the chase ends.
 */
#include "game/patrol/scanner/NumberPlate.h"

#include "engine/fields/Fields.h"
#include "engine/ui/text/TextBase.h"
#include "game/common/GameplayEvents.h"
#include "game/patrol/drivers/Driver.h"
#include "game/patrol/drivers/RandomDriverManager.h"
#include "game/patrol/traffic/Car.h"
#include "kit/tween/CoroutineUtils.h"

namespace pw {

PW_REGISTER(NumberPlate);

void NumberPlate::Describe(Fields<NumberPlate>& fields) {
    fields.Add("numberPlateText", &NumberPlate::m_numberPlateText);
    fields.Add("numberPlateLayer", &NumberPlate::m_numberPlateLayer);
    fields.Add("defaultLayer", &NumberPlate::m_defaultLayer);
}

void NumberPlate::OnCreate() {
    GameplayEvents::MinigameStarted.Add(this, &NumberPlate::OnMinigameStarted);
    GameplayEvents::MinigameComplete.Add(this, &NumberPlate::OnMinigameComplete);
    GameplayEvents::MinigameLose.Add(this, &NumberPlate::RestoreLayerSoon);
}

void NumberPlate::Config(std::shared_ptr<Driver> driver) {
    Object().SetActive(true);
    m_driver = std::move(driver);
    m_numberPlateText->SetText(m_driver->numberPlate);
}

void NumberPlate::HideNumberPlate() {
    Object().SetActive(false);
}

Ref<Collider> NumberPlate::GetCarCollider() const {
    return m_driver->carModel->GetCollider();
}

void NumberPlate::SetAsScanned() {
    // The driver is marked with the manager as well as here: the local flag only makes the
    // scanner's cast pass over this plate.
    RandomDriverManager::Instance()->MarkDriverAsUsed(*m_driver);
    m_hasBeenScanned = true;
}

void NumberPlate::OnMinigameStarted(MinigameType type) {
    if (type == MinigameType::CHASE) {
        SetLayerToDefault();
    }
}

void NumberPlate::OnMinigameComplete(MinigameType type) {
    if (type == MinigameType::CHASE) {
        RestoreLayerSoon();
    }
}

// Reached after a completed chase, or after a loss, which is not filtered by type. The layer
// changes back one second later.
void NumberPlate::RestoreLayerSoon() {
    constexpr float DELAY = 1;
    StartRoutine(CoroutineUtils::Delay(DELAY, {this, &NumberPlate::SetLayerToNumberPlate}));
}

void NumberPlate::MoveToLayer(Layer layer) {
    Object().Visit([layer](SceneObject& part) { part.SetLayer(layer); });
}

} // namespace pw
