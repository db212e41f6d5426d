#pragma once

#include "engine/scene/Component.h"

namespace pw {

/// The offer of a helicopter chase on the patrol screen: free, or for a reward video, as the settings say, with a
/// button to decline that shows only after a while.
class VIPSellButton : public Component {
public:
    static void Describe(Fields<VIPSellButton>& fields);

    void OnStartChopperPressed();
    void StartChopperGame();
    void OnNoThanksPressed();

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;
    Routine ShowNoThanksLater();

    Ref<SceneObject> m_noThanks;
    Ref<SceneObject> m_speechBlurb;
    Ref<SceneObject> m_rv;
};

} // namespace pw
