#pragma once

#include "engine/scene/Component.h"

namespace pw {

class Button;

/// The audio button of a house advert: it swaps its icons and tells a video stage to mute or unmute.
class AdAudioController : public Component {
public:
    static void Describe(Fields<AdAudioController>& fields);

    void ToggleAudio();
    bool IsAudioEnabled() const { return m_isAudioEnabled; }

private:
    Ref<SceneObject> m_AudioOnGB;
    Ref<SceneObject> m_AudioOffGB;
    bool m_isAudioEnabled = true;
};

/// The information button of a house advert: it shows the policy panel, whose button leads to the privacy page.
class InfoButtonController : public Component {
public:
    static void Describe(Fields<InfoButtonController>& fields);

    void OpenPolicy();
    Ref<Button> GetPolicyClickButton() const { return m_policyClickButton; }

private:
    Ref<SceneObject> m_policyObject;
    Ref<Button> m_policyClickButton;
    bool m_policyIsEnabled = false;
};

} // namespace pw
