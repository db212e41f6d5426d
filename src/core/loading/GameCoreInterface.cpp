/*
 * Ties the load screen's template to its field; left empty, it means no loading screen.
 */
#include "core/loading/GameCoreInterface.h"

#include "engine/fields/Fields.h"
#include "engine/resources/Template.h"

namespace pw {

PW_REGISTER(GameCoreInterface);

void GameCoreInterface::Describe(Fields<GameCoreInterface>& fields) {
    fields.Add("loadScreen", &GameCoreInterface::m_loadScreen);
}

} // namespace pw
