#pragma once

#include "base/Callback.h"
#include "engine/scene/Component.h"

#include <vector>

namespace pw {

class Image;
class Text;

/// The local network's full-screen advert: a poster and a countdown. Game time stands still while it shows.
class AdvertCard : public Component {
public:
    static void Describe(Fields<AdvertCard>& fields);

    /// The posters take turns. The callback is told whether the player watched to the end.
    void Play(int turn, bool promisesReward, Callback<bool> onClosed);
    void Skip() { Close(false); }

private:
    void OnLateUpdate() override;
    Routine CountDown();
    void HoldGameTime();
    void Close(bool watched);

    std::vector<Ref<SceneObject>> m_posters;
    Ref<SceneObject> m_rewardNote;
    Ref<Image> m_dial;
    Ref<Text> m_secondsLeft;
    float m_duration = 3; // seconds

    Callback<bool> m_onClosed;
    float m_gameTimeScale = 0;
    bool m_isPlaying = false;
};

} // namespace pw
