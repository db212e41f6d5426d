/*
 * Builds an asset from a JSON table: the type is looked up by name and created, its fields are
 * filled in, and OnLoaded then has the last word on them.
 */
#include "engine/resources/Asset.h"

#include "engine/fields/TypeInfo.h"
#include "engine/resources/Resources.h"

namespace pw {

std::shared_ptr<Asset> Asset::Import(const std::string& path) {
    const std::optional<std::string> text = Resources::Read(path, ".json");
    return text ? Read(DataNode::Parse(*text, path + ".json")) : nullptr;
}

std::shared_ptr<Asset> Asset::Read(const DataNode& table, const TypeInfo* usualType) {
    // A "type" in the table wins over the usual type, which serves where the key is missing.
    const std::string& name = usualType && !table.Find("type") ? usualType->Name() : table.Require("type").AsText();
    const TypeInfo* type = TypeInfo::Find(name);
    if (!type || type->IsComponent()) {
        table.Fail("there is no asset type \"" + name + '"');
    }
    // The cast is unchecked, so it rests on components having been turned away above.
    const auto asset = std::static_pointer_cast<Asset>(std::shared_ptr(type->Create()));
    type->Members().Read(TypeInfo::AddressOf(*asset), table, {}, "type");
    asset->OnLoaded(table);
    return asset;
}

} // namespace pw
