/*
 * Picks one material at creation and keeps it, so that later calls to Paint give added parts the
 * same colour.
 */
#include "game/patrol/traffic/RandomPaint.h"

#include "base/math/Random.h"
#include "engine/fields/Fields.h"
#include "engine/render/Material.h"
#include "engine/render/renderers/MeshRenderer.h"

namespace pw {

PW_REGISTER(RandomPaint);

void RandomPaint::Describe(Fields<RandomPaint>& fields) {
    fields.Add("paints", &RandomPaint::m_paints);
}

void RandomPaint::Paint(const SceneObject& object) const {
    for (const Ref<MeshRenderer>& renderer : object.GetComponentsInChildren<MeshRenderer>(Inactive::INCLUDE)) {
        // Renderers without the slot are left alone, and so is everything when the list of paints
        // was empty.
        if (const int slot = renderer->FindSlot("Paint"); m_chosen && slot >= 0) {
            renderer->SetMaterial(slot, m_chosen);
        }
    }
}

void RandomPaint::OnCreate() {
    m_chosen = m_paints.empty() ? nullptr : Random::Pick(m_paints);
    Paint(Object());
}

} // namespace pw
