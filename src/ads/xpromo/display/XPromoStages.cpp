#include "ads/xpromo/display/DisplayDriverManager.h"
#include "ads/xpromo/display/XPromoImageState.h"

namespace pw {

using XPromoCreativeExtensions::AssetType;

std::unique_ptr<XPromoState> XPromoStages::Make(AssetType type, const XPromoState::Setup& setup) {
    switch (type) {
    case AssetType::JPG:
    case AssetType::PNG: return std::make_unique<XPromoImageState>(setup);
    case AssetType::HTML5:
    case AssetType::MP4:
    case AssetType::GIF: return nullptr;
    }
    return nullptr;
}

} // namespace pw
