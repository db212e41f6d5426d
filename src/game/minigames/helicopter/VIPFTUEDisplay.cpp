/*
 * Puts up one randomly picked hint and takes it down at the first crosshair update. Show creates
 * the popup on the screen canvas and hands the finished callback to Play. From then on the
 * crosshair event is in control: it starts the hide animation, which leads to Hidden, where the
 * callback runs and the object is destroyed.
 */
#include "game/minigames/helicopter/VIPFTUEDisplay.h"

#include "base/Statics.h"
#include "base/math/Random.h"
#include "core/Brelvo.h"
#include "core/ui/ScreenManager.h"
#include "core/ui/UIAnimator.h"
#include "engine/fields/Fields.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/graphics/Text.h"
#include "game/common/GameplayEvents.h"

namespace pw {

namespace {

Static<std::shared_ptr<Template>> s_model;

} // namespace

PW_REGISTER(VIPFTUEDisplay);

void VIPFTUEDisplay::Describe(Fields<VIPFTUEDisplay>& fields) {
    fields.Add("texts", &VIPFTUEDisplay::m_texts);
    fields.Add("text", &VIPFTUEDisplay::m_text);
    fields.Add("anim", &VIPFTUEDisplay::m_anim);
}

Ref<VIPFTUEDisplay> VIPFTUEDisplay::Show(Callback<> finished) {
    // The template is loaded on the first call and kept in s_model for later ones.
    if (!*s_model) {
        *s_model = Resources::Load<Template>(std::string(PREFAB_NAME));
    }
    const Ref<Canvas> canvas = ScreenManager::Instance()->GetCanvas();
    const Ref<VIPFTUEDisplay> display =
        Instantiate<VIPFTUEDisplay>(*s_model, Placement(canvas ? &canvas->Object() : nullptr));
    display->Play(std::move(finished));
    return display;
}

void VIPFTUEDisplay::Play(Callback<> finished) {
    m_finished = std::move(finished);
    m_anim->PlayAnimation(ANIM_SHOWIDLE);
}

void VIPFTUEDisplay::OnCreate() {
    GameplayEvents::UpdateCrossHair.Add(this, &VIPFTUEDisplay::OnUpdateCrossHair);
}

void VIPFTUEDisplay::OnStart() {
    if (!m_texts.empty()) {
        m_text->SetText(Brelvo::GetLocalisedText(Random::Pick(m_texts)));
    }
}

void VIPFTUEDisplay::OnUpdateCrossHair(float /*value*/) {
    // Further updates can arrive while the hide animation plays; the flag lets just the first one
    // start it.
    if (std::exchange(m_hiding, true)) {
        return;
    }
    // If the animation does not start, its callback cannot be counted on, so Hidden is called
    // directly; otherwise the popup would stay.
    if (!m_anim->PlayAnimation(ANIM_HIDE, {this, &VIPFTUEDisplay::Hidden})) {
        Hidden();
    }
}

void VIPFTUEDisplay::Hidden() {
    m_finished.CallOnce();
    Object().Destroy();
}

} // namespace pw
