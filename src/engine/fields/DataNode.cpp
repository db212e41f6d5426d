#include "engine/fields/DataNode.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace pw {

class DataNodeBuilder {
public:
    static DataNode Build(const nlohmann::ordered_json& json, std::string place, int depth) {
        DataNode node;
        node.m_place = std::move(place);
        if (depth > MAX_DEPTH) {
            node.Fail("nested too deeply");
        }
        if (json.is_boolean()) {
            node.m_kind = DataNode::Kind::BOOL;
            node.m_number = json.get<bool>() ? 1 : 0;
        } else if (json.is_number()) {
            node.m_kind = DataNode::Kind::NUMBER;
            node.m_number = json.get<double>();
        } else if (json.is_string()) {
            node.m_kind = DataNode::Kind::TEXT;
            node.m_text = json.get<std::string>();
        } else if (json.is_structured()) {
            node.m_kind = json.is_array() ? DataNode::Kind::LIST : DataNode::Kind::TABLE;
            for (const auto& member : json.items()) {
                const std::string step = json.is_array() ? Label(member.value(), member.key()) : member.key();
                node.m_children.push_back(Build(member.value(), node.m_place + '/' + step, depth + 1));
                node.m_children.back().m_key = member.key();
            }
        }
        return node;
    }

private:
    static constexpr int MAX_DEPTH = 64;

    /// An item that has a name is easier to find by it than by its index.
    static std::string Label(const nlohmann::ordered_json& item, const std::string& index) {
        const auto name = item.find("name");
        return name != item.end() && name->is_string() ? name->get<std::string>() : index;
    }
};

DataNode DataNode::Parse(std::string_view json, const std::string& file) {
    try {
        return DataNodeBuilder::Build(nlohmann::ordered_json::parse(json), file + ": ", 0);
    } catch (const nlohmann::json::exception& fault) {
        const std::string_view message = fault.what();
        throw AssetError(fmt::format("{}: {}", file, message.substr(message.find(' ') + 1)));
    }
}

bool DataNode::AsBool() const {
    Expect(Kind::BOOL, "true or false");
    return m_number != 0;
}

double DataNode::AsNumber() const {
    Expect(Kind::NUMBER, "a number");
    return m_number;
}

const std::string& DataNode::AsText() const {
    Expect(Kind::TEXT, "a text");
    return m_text;
}

std::span<const DataNode> DataNode::Items() const {
    Expect(Kind::LIST, "a list");
    return m_children;
}

std::span<const DataNode> DataNode::Members() const {
    Expect(Kind::TABLE, "an object");
    return m_children;
}

const DataNode* DataNode::Find(std::string_view key) const {
    const std::span<const DataNode> members = Members();
    const auto found = std::ranges::find(members, key, &DataNode::Key);
    return found == members.end() ? nullptr : &*found;
}

const DataNode& DataNode::Require(std::string_view key) const {
    const DataNode* member = Find(key);
    if (!member) {
        Fail(fmt::format("\"{}\" is missing", key));
    }
    return *member;
}

void DataNode::Fail(std::string_view problem) const {
    throw AssetError(fmt::format("{}{}{}", m_place, m_place.ends_with(' ') ? "" : ": ", problem));
}

void DataNode::Expect(Kind kind, std::string_view description) const {
    if (!Is(kind)) {
        Fail(fmt::format("expected {}", description));
    }
}

} // namespace pw
