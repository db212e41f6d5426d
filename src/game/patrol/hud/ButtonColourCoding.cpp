/*
 * Paints the button's image in the neutral colour if the remote colour-coding setting is 2 or
 * more, and otherwise leaves it alone. The setting is read once, at the start.
 */
#include "game/patrol/hud/ButtonColourCoding.h"

#include "engine/fields/Fields.h"
#include "engine/ui/graphics/Image.h"
#include "game/common/Tuning.h"
#include "settings/flow/UISettings.h"

namespace pw {

PW_REGISTER(ButtonColourCoding);

void ButtonColourCoding::Describe(Fields<ButtonColourCoding>& fields) {
    fields.Add("neutralColor", &ButtonColourCoding::m_neutralColor);
    fields.Add("image", &ButtonColourCoding::m_image);
}

void ButtonColourCoding::OnStart() {
    constexpr int FULL_NEUTRAL_BUTTONS = 2;
    if (RemoteTuning().uiSettings->infoColourCoding >= FULL_NEUTRAL_BUTTONS) {
        m_image->SetColor(m_neutralColor);
    }
}

} // namespace pw
