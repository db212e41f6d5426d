#pragma once

#include "core/facade/ManagerAccess.h"

#include <string>
#include <string_view>

namespace pw {

class TextManager;

/// The way to the texts of the player's language.
class LocalisationAccess : public ManagerAccess<TextManager> {
public:
    std::string GetLocalisedString(std::string_view key) const;
};

} // namespace pw
