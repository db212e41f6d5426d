/*
 * Starts image downloads for a component and keeps each cancel key once, so that one call can
 * cancel them all.
 */
#include "core/scene/BaseBehaviour.h"

#include "base/Lists.h"

#include <utility>

namespace pw {

void BaseBehaviour::ImageRequest(const std::string& url, WebImage::Callbacks callbacks, const std::string& cancelKey,
                                 float requestTimeout) {
    if (!Lists::Contains(m_imageRequests, cancelKey)) {
        m_imageRequests.push_back(cancelKey);
    }
    WebImage::Request(url, {{this, callbacks.success}, {this, callbacks.failed}, {this, callbacks.progress}}, cancelKey,
                      requestTimeout);
}

void BaseBehaviour::CancelRequests() {
    // The member list is emptied before the first cancel, so a request made during the loop goes
    // into a fresh list and doesn't disturb this one.
    for (const std::string& key : std::exchange(m_imageRequests, {})) {
        WebImage::CancelRequest(key);
    }
}

} // namespace pw
