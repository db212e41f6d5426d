#pragma once

#include "engine/scene/Component.h"

namespace pw {

class Image;

/// Offers a pursuit for a few seconds. The countdown waits while an advert is showing.
class ChaseButton : public Component {
public:
    static void Describe(Fields<ChaseButton>& fields);

    void Config(Callback<> timerRanOut);
    void SetRobber(bool robber);
    bool Robber() const { return m_robber; }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override { ShowBlurb(false); }
    void OnUpdate() override;
    void OnAdvertOver() { m_pauseCounter = std::max(m_pauseCounter - 1, 0); }
    void ShowBlurb(bool show);

    Ref<Image> m_fill;
    Ref<SceneObject> m_bankRobberAssets;
    Ref<SceneObject> m_speechBlurb;

    Callback<> m_callback;
    float m_timer = 0;
    int m_pauseCounter = 0;
    bool m_robber = false;
};

} // namespace pw
