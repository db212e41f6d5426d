/*
 * Switches the widget and its listed objects on or off together each time the count of pending
 * requests is set.
 */
#include "core/ui/LoadingSpinnerWidget.h"

#include "engine/fields/Fields.h"

#include <algorithm>

namespace pw {

PW_REGISTER(LoadingSpinnerWidget);

void LoadingSpinnerWidget::Describe(Fields<LoadingSpinnerWidget>& fields) {
    fields.Add("turnOnObjects", &LoadingSpinnerWidget::m_turnOnObjects);
}

void LoadingSpinnerWidget::SetPending(int requests) {
    // A surplus RemoveRequest isn't held against later requests: from 0 it asks for -1 but stores
    // 0, so the next AddRequest gives 1 and shows the spinner.
    m_numPendingRequests = std::max(requests, 0);
    for (const Ref<SceneObject>& object : m_turnOnObjects) {
        object->SetActive(requests > 0);
    }
    Object().SetActive(requests > 0);
}

} // namespace pw
