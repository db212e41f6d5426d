/*
 * Loads shader text and splices in the files that it includes. Import and Require call each other
 * through Resources, so an included file has had its own includes replaced by the time its source
 * is added.
 */
#include "engine/render/Shader.h"

#include "base/text/Strings.h"
#include "engine/fields/DataNode.h"
#include "engine/resources/Resources.h"

namespace pw {

std::shared_ptr<Asset> Shader::Import(const std::string& path) {
    constexpr std::string_view INCLUDE = "#include \"";
    const std::optional<std::string> text = Resources::Read(path, ".glsl");
    if (!text) {
        return nullptr;
    }
    std::string source;
    for (const std::string& line : Strings::Split(*text, '\n')) {
        const bool isInclude = line.starts_with(INCLUDE);
        // For #include "Shaders/Name" the last quote is at 22 and the prefix takes 10, which
        // leaves the 12 characters of the path.
        source += isInclude ? Require(line.substr(INCLUDE.size(), line.rfind('"') - INCLUDE.size()))->Source() : line;
        source += '\n';
    }
    return std::make_shared<Shader>(std::move(source));
}

std::shared_ptr<Shader> Shader::Require(std::string_view path) {
    const std::shared_ptr<Asset> shader = Resources::LoadOrThrow(path, &Import);
    if (!shader) {
        throw AssetError(std::string(path) + ".glsl is missing");
    }
    return std::static_pointer_cast<Shader>(shader);
}

} // namespace pw
