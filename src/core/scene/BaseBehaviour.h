#pragma once

#include "core/web/WebImage.h"
#include "engine/scene/Component.h"

#include <string>
#include <vector>

namespace pw {

/// A component that may download images, and that cancels those downloads when it is destroyed.
class BaseBehaviour : public Component {
public:
    /// No callback runs once this component is gone.
    void ImageRequest(const std::string& url, WebImage::Callbacks callbacks, const std::string& cancelKey,
                      float requestTimeout = WebImage::NO_TIMEOUT);
    void CancelRequests();

protected:
    void OnDestroy() override { CancelRequests(); }

private:
    std::vector<std::string> m_imageRequests;
};

} // namespace pw
