/*
 * Passes layout changes on to the UI system, for active objects only.
 */
#include "engine/ui/UiComponent.h"

#include "engine/ui/UiSystem.h"

namespace pw {

void UiComponent::InvalidateLayout() const {
    if (Object().IsActive()) {
        UiSystem::Get().InvalidateLayout();
    }
}

} // namespace pw
