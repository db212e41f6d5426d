/*
 * Finds the picture's holder in the stage's screen, decodes the cached file at m_url and shows it
 * as a sprite. Each step passes null on to the next, so one check before SetSprite covers a
 * missing holder, file or decodable image.
 */
#include "ads/xpromo/display/XPromoImageState.h"

#include "base/Files.h"
#include "core/Ruzevore.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/graphics/Image.h"

namespace pw {

bool XPromoImageState::PlaceMedia(SceneObject& root) {
    const Ref<SceneObject> holder = root.Find("Image URL GB");
    const Ref<Image> image = holder ? holder->GetComponent<Image>() : nullptr;
    const std::optional<std::filesystem::path> file = Ruzevore::Core()->GetCachedResource(m_url);
    const std::optional<std::string> bytes = file ? Files::Read(*file) : std::nullopt;
    std::shared_ptr<Texture> texture = bytes ? Texture::Decode(*bytes) : nullptr;
    if (!image || !texture) {
        return false;
    }
    image->SetSprite(std::make_shared<Sprite>(std::move(texture)));
    return true;
}

} // namespace pw
