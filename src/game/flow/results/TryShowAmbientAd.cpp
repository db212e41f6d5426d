/*
 * Asks once, when the component starts, for a cross-promotion advert to be shown under the chosen
 * parent object.
 */
#include "game/flow/results/TryShowAmbientAd.h"

#include "core/Brelvo.h"
#include "engine/fields/Fields.h"

namespace pw {

PW_REGISTER(TryShowAmbientAd);

void TryShowAmbientAd::Describe(Fields<TryShowAmbientAd>& fields) {
    fields.Add("parent", &TryShowAmbientAd::m_parent);
}

void TryShowAmbientAd::OnStart() {
    Brelvo::TryShowCrossPromotionAmbient(m_parent ? *m_parent : Object());
}

} // namespace pw
