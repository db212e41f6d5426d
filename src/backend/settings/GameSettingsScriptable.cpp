#include "backend/settings/GameSettingsScriptable.h"

#include "base/json/JsonCodec.h"
#include "engine/fields/DataNode.h"
#include "engine/resources/Resources.h"
#include "serverobjects/MappingError.h"
#include "settings/GameSettings.h"

namespace pw {

std::shared_ptr<Asset> GameSettingsScriptable::Import(const std::string& path) {
    const std::optional<std::string> text = Resources::Read(path, ".json");
    if (!text) {
        return nullptr;
    }
    const Json document = JSON::JsonDecode(*text);
    if (!document.Is<JsonTable>()) {
        // The other parser can say where the mistake is.
        DataNode::Parse(*text, path + ".json").Fail("expected a settings document");
    }
    auto asset = std::make_shared<GameSettingsScriptable>();
    asset->gameSettings = std::make_shared<GameSettings>();
    try {
        asset->gameSettings->ParseResponse(document.Table());
    } catch (const MappingError& fault) {
        throw AssetError(path + ".json: " + fault.what());
    }
    return asset;
}

} // namespace pw
