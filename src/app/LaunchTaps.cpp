#include "app/LaunchTaps.h"

#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Ui.h"
#include "engine/ui/controls/Button.h"

#include <fmt/format.h>

#include <cstdio>

namespace pw {
namespace {

/// The foremost object of that name, or else the foremost button that calls an action of that name.
Ref<SceneObject> Find(std::string_view name) {
    if (Ref<SceneObject> object = Ui::FindShowing(name)) {
        return object;
    }
    Ref<SceneObject> foremost;
    for (SceneObject* object : Ui::Showing()) {
        if (const Ref<Button> button = object->GetComponent<Button>(); button && button->Actions().Calls(name)) {
            foremost = object;
        }
    }
    return foremost;
}

} // namespace

void LaunchTaps::Tick() {
    if (m_names.empty()) {
        return;
    }
    const Ref<SceneObject> button = Find(m_names.front());
    if (!button || !Ui::CanPress(*button)) {
        m_ticksReady = 0;
        return;
    }
    if (++m_ticksReady < TICKS_TO_READ) {
        return;
    }
    const Vec2 centre = RectTransform::Of(*button).GetScreenRect().Center();
    Input::FeedPointerDown(centre);
    Input::FeedPointerUp(centre);
    // Whoever waits for the scene can tell from here when it began.
    fmt::print("pressed {}\n", m_names.front());
    std::fflush(stdout);
    m_names.pop_front();
    m_ticksReady = 0;
}

} // namespace pw
