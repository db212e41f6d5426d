#pragma once

#include "backend/ServerInterface.h"

namespace pw {

/// Tells the back-end client about this game's level documents.
class ProjectServerInterface : public ServerInterface {
public:
    void RegisterServerObjects() override;
};

/// The same for a game whose levels have no flags of their own.
class GameServerInterface : public ServerInterface {
public:
    void RegisterServerObjects() override;
};

} // namespace pw
