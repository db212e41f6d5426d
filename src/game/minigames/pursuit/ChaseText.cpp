/*
 * Asks for the localised caption once, at creation, so the text mesh must be bound by then;
 * nothing here refreshes it later.
 */
#include "game/minigames/pursuit/ChaseText.h"

#include "core/Brelvo.h"
#include "engine/fields/Fields.h"
#include "engine/ui/text/WorldText.h"

namespace pw {

PW_REGISTER(ChaseText);

void ChaseText::Describe(Fields<ChaseText>& fields) {
    fields.Add("textMesh", &ChaseText::m_textMesh);
}

void ChaseText::OnCreate() {
    constexpr std::string_view LOCALISATION_KEY = "Chase.ChaseCar";
    m_textMesh->SetText(Brelvo::GetLocalisedText(LOCALISATION_KEY));
}

} // namespace pw
