/*
 * Turns an asset type into the stage that shows it: both still formats share one class, while a
 * GIF has no stage and yields null.
 */
#include "ads/xpromo/display/DisplayDriverManager.h"
#include "ads/xpromo/display/XPromoHTMLState.h"
#include "ads/xpromo/display/XPromoImageState.h"
#include "ads/xpromo/display/XPromoVideoState.h"

namespace pw {

using XPromoCreativeExtensions::AssetType;

std::unique_ptr<XPromoState> XPromoStages::Make(AssetType type, const XPromoState::Setup& setup) {
    switch (type) {
    case AssetType::JPG:
    case AssetType::PNG: return std::make_unique<XPromoImageState>(setup);
    case AssetType::MP4: return std::make_unique<XPromoVideoState>(setup);
    case AssetType::HTML5: return std::make_unique<XPromoHTMLState>(setup);
    case AssetType::GIF: return nullptr;
    }
    // Reached only by a value that matches none of the cases.
    return nullptr;
}

} // namespace pw
