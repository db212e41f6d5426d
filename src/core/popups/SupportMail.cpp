/*
 * Builds a mailto link from localised texts and passes it to the platform's URL opener, whose
 * answer becomes the result.
 */
#include "core/popups/SupportMail.h"

#include "base/encoding/Url.h"
#include "core/Brelvo.h"
#include "core/localisation/LocalisationKeys.h"
#include "platform/Platform.h"
#include "platform/services/UrlOpener.h"

#include <fmt/format.h>

#include <string>

namespace pw {

bool SupportMail::Compose(std::string_view recipient, std::string_view subjectKey, std::string_view bodyKey) {
    const std::string gameName = Brelvo::GetLocalisedText(LocalisationKeys::Generic_GameName);
    // Escaped after the game's name is filled in, so that a space or "&" in the name cannot break
    // up the link either.
    const std::string subject = Url::Escape(Brelvo::GetLocalisedText(subjectKey, gameName));
    const std::string body = Url::Escape(Brelvo::GetLocalisedText(bodyKey, Ruzevore::Server()->GetPlayerID()));
    return Platform::Get().urlOpener.Open(fmt::format("mailto:{}?subject={}&body={}", recipient, subject, body));
}

} // namespace pw
