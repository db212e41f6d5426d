#pragma once

#include <string_view>

namespace pw {

/// Letters to the maker, which are handed to the player's mail program.
namespace SupportMail {

/// The subject's "{0}" becomes the game's name, and the body's the player's id. False when nothing took the letter.
bool Compose(std::string_view recipient, std::string_view subjectKey, std::string_view bodyKey);

} // namespace SupportMail

} // namespace pw
