#pragma once

#include "engine/scene/Component.h"
#include "game/common/Enums.h"

namespace pw {

struct Driver;
class TextBase;

/// What the scanner aims at: it shows a driver's registration and remembers how far a scan has got. The scanner has
/// one of its own, as its display.
class NumberPlate : public Component {
public:
    static void Describe(Fields<NumberPlate>& fields);

    /// Shows the plate; what is known of its scan stays.
    void Config(std::shared_ptr<Driver> driver);
    void HideNumberPlate();
    const std::shared_ptr<Driver>& GetDriver() const { return m_driver; }
    Ref<Collider> GetCarCollider() const;

    bool HasBeenScanned() const { return m_hasBeenScanned; }
    void SetAsScanned();
    float GetScanPercentage() const { return m_scanPercentage; }
    void SetScanPercentage(float percentage) { m_scanPercentage = percentage; }

    void SetLayerToNumberPlate() { MoveToLayer(m_numberPlateLayer); }
    void SetLayerToDefault() { MoveToLayer(m_defaultLayer); }

private:
    void OnCreate() override;
    void OnMinigameStarted(MinigameType type);
    void OnMinigameComplete(MinigameType type);
    void RestoreLayerSoon();
    void MoveToLayer(Layer layer);

    Ref<TextBase> m_numberPlateText;
    Layer m_numberPlateLayer;
    Layer m_defaultLayer;

    std::shared_ptr<Driver> m_driver;
    float m_scanPercentage = 0;
    bool m_hasBeenScanned = false;
};

} // namespace pw
