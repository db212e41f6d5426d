/*
 * Turns the text of a JSON object into a new ProjectStarterData, one ReadConfig call for each
 * entry of its list of configurations. The object that CreateFromJSON is called on stays unchanged
 * and serves only as a factory.
 */
#include "game/flow/project/ProjectStarterData.h"

#include "base/json/JsonCodec.h"

namespace pw {

namespace {

ProjectConfigSettings ReadConfig(const Json& json) {
    std::vector<std::string> names;
    for (const Json& name : json["configName"].List()) {
        // Moved into the result below, so the names are not copied twice.
        names.push_back(name.Text());
    }
    return {.configName = std::move(names),
            .companyName = json["companyName"].Text(),
            .bundleIDAndroid = json["bundleIDAndroid"].Text(),
            .bundleIDIOS = json["bundleIDIOS"].Text(),
            .projectDefinitions = json["projectDefinitions"].Text(),
            .generateNewKeyStore = json["generateNewKeyStore"].Or(false)};
}

} // namespace

std::shared_ptr<ServerData> ProjectStarterData::CreateFromJSON(std::string_view jsonString) const {
    const Json json = JSON::JsonDecode(jsonString);
    // Text that decodes to a list or a bare value is refused here, before its keys are looked up.
    if (!json.Is<JsonTable>()) {
        return nullptr;
    }
    auto data = std::make_shared<ProjectStarterData>();
    for (const Json& config : json["projectConfigSettings"].List()) {
        data->projectConfigSettings.push_back(ReadConfig(config));
    }
    data->desktopToolSettings = json["desktopToolSettings"].Table();
    data->editorToolSettings = json["editorToolSettings"].Table();
    return data;
}

} // namespace pw
