#pragma once

#include "base/Ref.h"

namespace pw {

/// The base of an access that forwards to a manager, which the boot owns and installs.
template <class Manager>
class ManagerAccess {
public:
    bool IsInstalled() const { return m_manager != nullptr; }

protected:
    friend class Ruzevore;

    Ref<Manager> m_manager;
};

} // namespace pw
