#pragma once

#include "core/facade/ManagerAccess.h"
#include "core/loading/BVLoadManager.h"
#include "core/loading/ProgressManager.h"

namespace pw {

/// The way to the load gate and to the current level and stage.
class GameCoreAccess : public ManagerAccess<BVLoadManager> {
public:
    /// The loading screen stays until everything that has registered has unregistered.
    void RegisterObject(const Tracked* object) {
        if (m_manager) {
            m_manager->AddObject(object);
        }
    }

    void UnregisterObject(const Tracked* object) {
        if (m_manager) {
            m_manager->UnregisterObject(object);
        }
    }

    /// Before the boot it starts from level 0, and is forgotten.
    pw::ProgressManager* ProgressManager() { return &m_progressManager; }

private:
    friend class Ruzevore;

    pw::ProgressManager m_progressManager;
};

} // namespace pw
