#pragma once

#include "core/scene/BaseBehaviour.h"

#include <vector>

namespace pw {

/// Shows itself, and some other objects, while any request is pending.
class LoadingSpinnerWidget : public BaseBehaviour {
public:
    static void Describe(Fields<LoadingSpinnerWidget>& fields);

    void AddRequest() { SetPending(m_numPendingRequests + 1); }
    void RemoveRequest() { SetPending(m_numPendingRequests - 1); }
    void Clear() { SetPending(0); }

private:
    void OnCreate() override { SetPending(m_numPendingRequests); }
    void SetPending(int requests);

    std::vector<Ref<SceneObject>> m_turnOnObjects;
    int m_numPendingRequests = 0;
};

} // namespace pw
