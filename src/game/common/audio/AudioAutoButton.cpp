/*
 * Plays the shared click when the pointer goes down while a selectable control is selected. It
 * goes by the UI's current selection and does no hit test of its own, and it stays quiet while
 * sound effects are off.
 */
#include "game/common/audio/AudioAutoButton.h"

#include "core/Brelvo.h"
#include "core/Ruzevore.h"
#include "core/audio/AudioSoundList.h"
#include "engine/fields/Fields.h"
#include "engine/input/Input.h"
#include "engine/ui/Ui.h"
#include "engine/ui/controls/Selectable.h"

namespace pw {

PW_REGISTER(AudioAutoButton);

void AudioAutoButton::OnLateUpdate() {
    if (!Input::GetPointer().wentDown || !Ruzevore::Audio()->SFXEnabled()) {
        return;
    }
    const Ref<SceneObject> pressed = Ui::Selected();
    if (pressed && pressed->GetComponent<Selectable>() && !pressed->HasTag(DONT_TRIGGER_AUTO_SOUND_TAG)) {
        Brelvo::PlayOneShotSFX(Ruzevore::Audio()->AudioSoundList().AutoButton);
    }
}

} // namespace pw
