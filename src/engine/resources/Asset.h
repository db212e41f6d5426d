#pragma once

#include "engine/fields/Described.h"

#include <memory>
#include <string>
#include <string_view>

namespace pw {

class DataNode;
class TypeInfo;

/// Data that is loaded by path and shared by whoever holds it. By default an asset is a JSON file that gives its "type"
/// and its fields; a type with another kind of file hides `Import` with its own.
class Asset : public Described {
public:
    /// None when there is no such file; throws an AssetError when there is a bad one.
    static std::shared_ptr<Asset> Import(const std::string& path);
    /// Builds an asset from a table, which may leave out "type" when a usual type is given.
    static std::shared_ptr<Asset> Read(const DataNode& table, const TypeInfo* usualType = nullptr);

    /// Empty for an asset that has no file of its own.
    const std::string& ResourcePath() const { return m_path; }
    /// The last step of the path.
    std::string_view Name() const { return std::string_view(m_path).substr(m_path.rfind('/') + 1); }

protected:
    /// Runs once the fields are set. It may reject them with `source.Fail`.
    virtual void OnLoaded(const DataNode& /*source*/) {}

private:
    friend class Resources;

    std::string m_path;
};

} // namespace pw
