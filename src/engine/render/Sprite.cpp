/*
 * Builds a sprite from a texture and the optional table beside it. The table is looked up by the
 * picture's bare name, and a sprite without an entry keeps its default border and scale.
 */
#include "engine/render/Sprite.h"

#include "engine/fields/Fields.h"

namespace pw {

void Sprite::Describe(Fields<Sprite>& fields) {
    fields.Add("border", &Sprite::m_border);
    fields.Add("scale", &Sprite::m_scale);
}

std::shared_ptr<Asset> Sprite::Import(const std::string& path) {
    auto texture = std::static_pointer_cast<Texture>(Texture::Import(path));
    if (!texture) {
        return nullptr;
    }
    auto sprite = std::make_shared<Sprite>(std::move(texture));
    // Without a slash, rfind gives npos, and adding 1 wraps it to 0, so the whole path is the
    // name.
    const std::size_t nameStart = path.rfind('/') + 1;
    const std::string tablePath = path.substr(0, nameStart) + "sprites";
    if (const std::optional<std::string> text = Resources::Read(tablePath, ".json")) {
        const DataNode table = DataNode::Parse(*text, tablePath + ".json");
        if (const DataNode* entry = table.Find(path.substr(nameStart))) {
            ReadValue(*sprite, *entry, {});
            // Size and Border divide by the scale.
            if (sprite->m_scale <= 0) {
                entry->Fail("the scale must be above 0");
            }
        }
    }
    return sprite;
}

} // namespace pw
