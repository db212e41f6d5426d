#pragma once

#include "ads/xpromo/display/XPromoMediaState.h"

namespace pw {

/// A still picture from the cache, a PNG or a JPEG.
class XPromoImageState : public XPromoMediaState {
public:
    using XPromoMediaState::XPromoMediaState;

protected:
    std::string_view ScreenTemplate() const override { return "ImageState"; }
    bool PlaceMedia(SceneObject& root) override;
};

} // namespace pw
