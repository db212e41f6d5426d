/*
 * Hides the button when the remote settings hold no publishing link, and otherwise fetches the
 * banner picture, if one is named, and shows it once it has arrived. A press opens the link.
 */
#include "game/flow/screens/PublishButton.h"

#include "core/web/WebImage.h"
#include "engine/fields/Fields.h"
#include "engine/ui/graphics/RawImage.h"
#include "game/common/Tuning.h"
#include "platform/Deployment.h"
#include "platform/Platform.h"
#include "platform/services/UrlOpener.h"
#include "settings/GameSettings.h"
#include "settings/services/Links.h"

namespace pw {

PW_REGISTER(PublishButton);

void PublishButton::Describe(Fields<PublishButton>& fields) {
    fields.Add("banner", &PublishButton::m_banner);
    fields.Action("OnPublishPressed", &PublishButton::OnPublishPressed);
}

void PublishButton::OnStart() {
    const Links& links = *RemoteSettings().links;
    // With a link but no banner address, neither branch runs and the banner stays hidden as
    // authored.
    if (links.publishingLink.empty()) {
        Object().SetActive(false);
    } else if (!links.publishingBannerURI.empty()) {
        const auto show = [this](const WebImage::ServerImage& image) {
            // The texture is set before the banner is activated, so it is never visible while
            // empty.
            m_banner->SetTexture(image.texture);
            m_banner->Object().SetActive(true);
        };
        // The setting holds only the part of the address that follows the deployment's content
        // address.
        WebImage::Request(Platform::Get().deployment.contentUrl + links.publishingBannerURI, {.success = {this, show}},
                          "PublishingBanner");
    }
}

void PublishButton::OnPublishPressed() {
    Platform::Get().urlOpener.Open(RemoteSettings().links->publishingLink);
}

} // namespace pw
