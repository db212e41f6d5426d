#include "game/minigames/pursuit/Roof.h"

#include "engine/fields/Fields.h"
#include "game/flow/GameplayEvents.h"

namespace pw {

PW_REGISTER(Roof);

void Roof::OnCreate() {
    GameplayEvents::InFirstPersonView.Add(this, [this](bool inFirstPerson) { Object().SetActive(!inFirstPerson); });
}

} // namespace pw
