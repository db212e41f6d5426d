#pragma once

#include "base/Tracked.h"
#include "engine/resources/Asset.h"

namespace pw {

/// The text of a ".glsl" file, which holds both stages between `#ifdef VERTEX` and `#ifdef FRAGMENT`. A line
/// `#include "Shaders/Name"` is replaced with that file.
class Shader : public Asset, public Tracked {
public:
    static std::shared_ptr<Asset> Import(const std::string& path);
    /// Throws when there is no such file.
    static std::shared_ptr<Shader> Require(std::string_view path);

    explicit Shader(std::string source) : m_source(std::move(source)) {}

    const std::string& Source() const { return m_source; }

private:
    std::string m_source;
};

} // namespace pw
