#include "game/minigames/citymap/CityLockedItem.h"

#include "engine/fields/Fields.h"
#include "engine/render/Material.h"
#include "engine/render/renderers/MeshRenderer.h"
#include "engine/scene/Time.h"

namespace pw {

PW_REGISTER(CityLockedItem);

void CityLockedItem::Describe(Fields<CityLockedItem>& fields) {
    fields.Add("lockedColour", &CityLockedItem::m_lockedColour);
    fields.Add("unlockedColour", &CityLockedItem::m_unlockedColour);
    fields.Add("delay", &CityLockedItem::m_delay);
    fields.Add("time", &CityLockedItem::m_time);
    fields.Add("useEmissive", &CityLockedItem::m_useEmissive);
}

void CityLockedItem::OnCreate() {
    m_renderer = GetComponentsInChildren<MeshRenderer>(Inactive::INCLUDE);
    SetAsLocked(); // scenery behind a wall starts in its locked colour; opening the wall fades it to its own
}

void CityLockedItem::SetColour(Color colour) {
    for (const Ref<MeshRenderer>& renderer : m_renderer) {
        if (!renderer) {
            continue;
        }
        if (m_useEmissive) {
            renderer->OwnMaterial()->emission = Vec3(colour.r, colour.g, colour.b);
        } else {
            renderer->SetTint(colour); // the surface's own colour times this, at no cost of a draw
        }
    }
}

void CityLockedItem::Unlock() {
    StartRoutine(FadeToUnlocked());
}

Routine CityLockedItem::FadeToUnlocked() {
    co_await Seconds(m_delay);
    for (float elapsed = 0; elapsed < m_time; elapsed += Time::DeltaTime()) {
        SetColour(Lerp(m_lockedColour, m_unlockedColour, elapsed / m_time));
        co_await NextFrame();
    }
    SetAsUnlocked();
}

} // namespace pw
