/*
 * Declares a popup that is created through the static Show and destroys itself once its hiding is
 * over.
 */
#pragma once

#include "base/Callback.h"
#include "engine/scene/Component.h"

#include <string>
#include <vector>

namespace pw {

class Template;
class Text;
class UIAnimator;

/// The hint over the start of a helicopter chase. It goes the moment the player first aims.
class VIPFTUEDisplay : public Component {
public:
    static constexpr std::string_view ANIM_IDLE = "Idle";
    static constexpr std::string_view ANIM_SHOW = "Show";
    static constexpr std::string_view ANIM_SHOWIDLE = "ShowIdle";
    static constexpr std::string_view ANIM_HIDE = "Hide";
    static constexpr std::string_view PREFAB_NAME = "Prefabs/Popups/VIPFTUEDisplay";

    static void Describe(Fields<VIPFTUEDisplay>& fields);

    // The callback runs when hiding is over, just before the object is destroyed.
    static Ref<VIPFTUEDisplay> Show(Callback<> finished = {});
    void Play(Callback<> finished);

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdateCrossHair(float value);
    void Hidden();

    std::vector<std::string> m_texts{"VIP.FTUE1", "VIP.FTUE2", "VIP.FTUE3"};
    Ref<Text> m_text;
    Ref<UIAnimator> m_anim;
    Callback<> m_finished;
    // Set by the first crosshair update and never cleared, since the object goes away at the end
    // of its hiding.
    bool m_hiding = false;
};

} // namespace pw
