#pragma once

#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace pw {

/// Something is wrong with an asset. The message names the file and the place.
class AssetError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// One value of a hand-written JSON file. It knows where it came from, so that asking for the wrong kind of value
/// throws an AssetError that says where to look.
class DataNode {
public:
    enum class Kind { NONE, BOOL, NUMBER, TEXT, LIST, TABLE };

    static DataNode Parse(std::string_view json, const std::string& file);

    bool Is(Kind kind) const { return m_kind == kind; }
    bool IsNull() const { return Is(Kind::NONE); }

    bool AsBool() const;
    double AsNumber() const;
    float AsFloat() const { return static_cast<float>(AsNumber()); }
    const std::string& AsText() const;
    std::span<const DataNode> Items() const;
    /// In the order of the file; each knows its key.
    std::span<const DataNode> Members() const;
    const std::string& Key() const { return m_key; }
    const DataNode* Find(std::string_view key) const;
    const DataNode& Require(std::string_view key) const;

    [[noreturn]] void Fail(std::string_view problem) const;

private:
    friend class DataNodeBuilder;

    void Expect(Kind kind, std::string_view description) const;

    Kind m_kind = Kind::NONE;
    double m_number = 0;
    std::string m_text;
    std::string m_key;
    std::string m_place;
    std::vector<DataNode> m_children;
};

} // namespace pw
