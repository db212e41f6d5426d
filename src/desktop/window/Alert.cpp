/*
 * Puts the text in SDL's error box, with no parent window.
 */
#include "desktop/window/Alert.h"

#include <SDL.h>

namespace pw {

void ShowAlert(const std::string& title, const std::string& message) {
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(), nullptr);
}

} // namespace pw
