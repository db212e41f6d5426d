#pragma once

#include "backend/Server.h"
#include "engine/scene/Component.h"

namespace pw {

struct ClientABTestScriptable;

/// Configures the back-end client from the first scene. A game's subclass registers its own document types.
class ServerInterface : public Component, public Server::IDelegate {
public:
    static void Describe(Fields<ServerInterface>& fields);

    std::shared_ptr<Template> GetForceUpgradePopUp() const override { return m_forceUpgradePopUp; }
    std::shared_ptr<Template> GetForceABSystemPrefab() const override { return m_forceABSystemPrefab; }
    void RegisterServerObjects() override {}
    const std::shared_ptr<ClientABTestScriptable>& GetClientAB() const { return m_clientAB; }

private:
    std::shared_ptr<Template> m_forceUpgradePopUp;
    std::shared_ptr<Template> m_forceABSystemPrefab;
    std::shared_ptr<ClientABTestScriptable> m_clientAB;
};

} // namespace pw
