/*
 * Offers the two handlers to authored data as named actions; each pops the top of the stack, which
 * need not be this screen.
 */
#include "core/ui/Screen.h"

#include "core/ui/ScreenManager.h"
#include "engine/fields/Fields.h"

namespace pw {

PW_REGISTER(Screen);

void Screen::Describe(Fields<Screen>& fields) {
    fields.Action("OnBackPressed", &Screen::OnBackPressed);
    fields.Action("OnBlackClicked", &Screen::OnBlackClicked);
}

void Screen::OnBackPressed() {
    ScreenManager::Instance()->PopScreen();
}

void Screen::OnBlackClicked() {
    ScreenManager::Instance()->PopScreen();
}

} // namespace pw
