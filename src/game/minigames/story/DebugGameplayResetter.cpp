/*
 * Polls the Space key on update and passes a fresh press to the current `LevelRoot`, if one is
 * loaded.
 */
#include "game/minigames/story/DebugGameplayResetter.h"

#include "engine/fields/Fields.h"
#include "engine/input/Input.h"
#include "game/minigames/story/LevelRoot.h"

namespace pw {

PW_REGISTER(DebugGameplayResetter);

void DebugGameplayResetter::OnUpdate() {
    if (Input::KeyWentDown(Key::SPACE)) {
        if (const Ref<LevelRoot> root = LevelRoot::Instance()) {
            root->FailLevel();
        }
    }
}

} // namespace pw
