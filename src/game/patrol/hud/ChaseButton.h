#pragma once

#include "engine/scene/Component.h"

namespace pw {

class Image;

/// Offers a pursuit for a few seconds. The countdown waits while an advert is showing.
///
/// A finger that is still down from the scan when the offer comes up is not the player's answer to it: the button stays
/// out of sight and takes no tap until that finger is lifted, and only then does its countdown start.
class ChaseButton : public Component {
public:
    static void Describe(Fields<ChaseButton>& fields);

    void Config(Callback<> timerRanOut);
    void SetRobber(bool robber);
    bool Robber() const { return m_robber; }
    /// False while the offer waits for a finger that was down when it came up.
    bool IsOffered() const { return !m_waitsForRelease; }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override { ShowBlurb(false); }
    void OnUpdate() override;
    void OnAdvertOver() { m_pauseCounter = std::max(m_pauseCounter - 1, 0); }
    void ShowBlurb(bool show);
    void SetOffered(bool offered);

    Ref<Image> m_fill;
    Ref<SceneObject> m_bankRobberAssets;
    Ref<SceneObject> m_speechBlurb;

    Callback<> m_callback;
    float m_timer = 0;
    int m_pauseCounter = 0;
    bool m_robber = false;
    bool m_waitsForRelease = false;
};

} // namespace pw
