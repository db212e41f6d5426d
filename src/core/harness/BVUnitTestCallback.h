#pragma once

#include "base/Ref.h"

#include <source_location>

namespace pw {

/// How a test reports its result, at once or in a later frame. It also says from where.
class BVUnitTestCallback {
public:
    class IDelegate {
    public:
        virtual ~IDelegate() = default;
        virtual void OnSuccess(std::source_location caller) = 0;
        virtual void OnFailure(std::source_location caller) = 0;
    };

    void Initialise(Ref<IDelegate> del) { m_delegate = del; }

    void Success(std::source_location caller = std::source_location::current()) const {
        if (m_delegate) {
            m_delegate->OnSuccess(caller);
        }
    }

    void Failed(std::source_location caller = std::source_location::current()) const {
        if (m_delegate) {
            m_delegate->OnFailure(caller);
        }
    }

private:
    Ref<IDelegate> m_delegate;
};

} // namespace pw
