/*
 * Binds document type names to the classes that hold them. Both interfaces use the same names, but
 * the first makes a PathwardenLevel for a level, with its robber and VIP flags, and the second a
 * plain Level.
 */
#include "game/common/levels/ProjectServerInterface.h"

#include "engine/fields/Fields.h"
#include "game/common/levels/LevelDocuments.h"
#include "serverobjects/ServerObjectFactory.h"

namespace pw {

PW_REGISTER(ProjectServerInterface);
PW_REGISTER(GameServerInterface);

void ProjectServerInterface::RegisterServerObjects() {
    // PathwardenLevel inherits OBJECT_TYPE, and code that looks for a Level by dynamic_cast finds
    // it as well.
    ServerObjectFactory::RegisterType<PathwardenLevel>(Level::OBJECT_TYPE);
    ServerObjectFactory::RegisterType<LevelOrder>(LevelOrder::OBJECT_TYPE);
}

void GameServerInterface::RegisterServerObjects() {
    ServerObjectFactory::RegisterType<Level>(Level::OBJECT_TYPE);
    ServerObjectFactory::RegisterType<LevelOrder>(LevelOrder::OBJECT_TYPE);
}

} // namespace pw
