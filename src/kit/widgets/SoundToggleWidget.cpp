/*
 * Flips music and sound effects together, then shows one of two objects to match. Only the music
 * setting is read, so effects that differed from it fall into step at the first press.
 */
#include "kit/widgets/SoundToggleWidget.h"

#include "core/Ruzevore.h"
#include "engine/fields/Fields.h"

namespace pw {

PW_REGISTER(SoundToggleWidget);

void SoundToggleWidget::Describe(Fields<SoundToggleWidget>& fields) {
    fields.Add("on", &SoundToggleWidget::m_on);
    fields.Add("off", &SoundToggleWidget::m_off);
    fields.Action("OnMusicTooglePressed", &SoundToggleWidget::OnMusicTooglePressed);
}

void SoundToggleWidget::OnMusicTooglePressed() {
    const bool enabled = !Ruzevore::Audio()->MusicEnabled();
    Ruzevore::Audio()->SetMusicEnabled(enabled);
    Ruzevore::Audio()->SetSFXEnabled(enabled);
    ShowState();
}

void SoundToggleWidget::ShowState() {
    // Read back from the audio service, so that OnStart and a press can share this method.
    const bool enabled = Ruzevore::Audio()->MusicEnabled();
    m_on->SetActive(enabled);
    m_off->SetActive(!enabled);
}

} // namespace pw
