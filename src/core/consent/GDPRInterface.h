#pragma once

#include "core/consent/GDPRManager.h"
#include "engine/scene/Component.h"

#include <memory>

namespace pw {

/// Gives the consent manager its policy and its pop-up.
class GDPRInterface : public Component, public GDPRManager::IDelegate {
public:
    static void Describe(Fields<GDPRInterface>& fields);

    std::shared_ptr<GDPRData> GetGDPRData() const override { return m_gdprData; }
    std::shared_ptr<Template> GetGDPRPopUpPrefab() const override { return m_prefabGDPR; }

private:
    std::shared_ptr<GDPRData> m_gdprData;
    std::shared_ptr<Template> m_prefabGDPR;
};

} // namespace pw
