/*
 * Puts the translated loading text into the label when the screen starts.
 */
#include "core/loading/BVLoadScreen.h"

#include "core/Brelvo.h"
#include "core/localisation/LocalisationKeys.h"
#include "engine/fields/Fields.h"
#include "engine/ui/graphics/Text.h"

namespace pw {

PW_REGISTER(BVLoadScreen);

void BVLoadScreen::Describe(Fields<BVLoadScreen>& fields) {
    fields.Add("loadingText", &BVLoadScreen::m_loadingText);
}

void BVLoadScreen::OnStart() {
    // The label is used without a check, so the loadingText field must be filled.
    m_loadingText->SetText(Brelvo::GetLocalisedText(LocalisationKeys::LoadingScreen_Loading));
}

} // namespace pw
