#include "engine/fields/FieldValue.h"

#include "engine/fields/TypeInfo.h"

#include <fmt/format.h>

namespace pw {
namespace {

template <class Integer>
Integer ReadWhole(const DataNode& node) {
    const double number = node.AsNumber();
    const auto lowest = static_cast<double>(std::numeric_limits<Integer>::min());
    if (number != std::floor(number) || number < lowest || number >= -lowest) {
        node.Fail("expected a whole number");
    }
    return static_cast<Integer>(number);
}

template <glm::length_t N>
void ReadVector(glm::vec<N, float>& value, const DataNode& node) {
    const bool isOneNumber = node.Is(DataNode::Kind::NUMBER);
    if (!isOneNumber && node.Items().size() != N) {
        node.Fail(fmt::format("expected {} numbers", N));
    }
    for (int index = 0; index < N; ++index) {
        value[index] = (isOneNumber ? node : node.Items()[index]).AsFloat();
    }
}

float SlopeBetween(const AnimationCurve::Key& from, const AnimationCurve::Key& to) {
    return from.time == to.time ? 0 : (to.value - from.value) / (to.time - from.time);
}

} // namespace

void ReadValue(bool& value, const DataNode& node, const ReadScope&) {
    value = node.AsBool();
}

void ReadValue(int& value, const DataNode& node, const ReadScope&) {
    value = ReadWhole<int>(node);
}

void ReadValue(std::int64_t& value, const DataNode& node, const ReadScope&) {
    value = ReadWhole<std::int64_t>(node);
}

void ReadValue(float& value, const DataNode& node, const ReadScope&) {
    value = node.AsFloat();
}

void ReadValue(double& value, const DataNode& node, const ReadScope&) {
    value = node.AsNumber();
}

void ReadValue(std::string& value, const DataNode& node, const ReadScope&) {
    value = node.AsText();
}

void ReadValue(Vec2& value, const DataNode& node, const ReadScope&) {
    ReadVector(value, node);
}

void ReadValue(Vec3& value, const DataNode& node, const ReadScope&) {
    ReadVector(value, node);
}

void ReadValue(Vec4& value, const DataNode& node, const ReadScope&) {
    ReadVector(value, node);
}

void ReadValue(Quat& value, const DataNode& node, const ReadScope&) {
    Vec3 degrees;
    ReadVector(degrees, node);
    value = Euler(degrees);
}

void ReadValue(Color& value, const DataNode& node, const ReadScope& scope) {
    if (node.Is(DataNode::Kind::TEXT)) {
        const std::optional<Color> parsed = Color::Parse(node.AsText());
        if (!parsed) {
            node.Fail("expected #rrggbb or #rrggbbaa");
        }
        value = *parsed;
        return;
    }
    std::vector<float> channels;
    ReadValue(channels, node, scope);
    if (channels.size() != 3 && channels.size() != 4) {
        node.Fail("expected three or four numbers");
    }
    value = {channels[0], channels[1], channels[2], channels.size() == 4 ? channels[3] : 1};
}

void ReadValue(AnimationCurve& value, const DataNode& node, const ReadScope& scope) {
    std::vector<std::vector<float>> rows;
    ReadValue(rows, node, scope);
    std::vector<AnimationCurve::Key> keys;
    for (const std::vector<float>& row : rows) {
        if (row.size() < 2 || row.size() > 4) {
            node.Fail("a key is a time, a value and up to two slopes");
        }
        keys.push_back({row[0], row[1], row.size() > 2 ? row[2] : 0, row.size() > 2 ? row.back() : 0});
    }
    for (std::size_t index = 0; index < keys.size(); ++index) {
        if (rows[index].size() == 2) {
            keys[index].inSlope = index > 0 ? SlopeBetween(keys[index - 1], keys[index]) : 0;
            keys[index].outSlope = index + 1 < keys.size() ? SlopeBetween(keys[index], keys[index + 1]) : 0;
        }
    }
    value = AnimationCurve(std::move(keys));
}

void ReadValue(Layer& value, const DataNode& node, const ReadScope&) {
    try {
        value = Layer(node.AsText());
    } catch (const std::invalid_argument& fault) {
        node.Fail(fault.what());
    }
}

void ReadValue(LayerMask& value, const DataNode& node, const ReadScope& scope) {
    const std::span<const DataNode> names = node.Is(DataNode::Kind::TEXT) ? std::span(&node, 1) : node.Items();
    const bool allBut = !names.empty() && names.front().AsText() == "All";
    LayerMask named;
    for (const DataNode& name : names.subspan(allBut ? 1 : 0)) {
        Layer layer;
        ReadValue(layer, name, scope);
        named = named | layer;
    }
    value = allBut ? ~named : named;
}

int ReadEnum(const DataNode& node, std::span<const std::string_view> names) {
    const auto found = std::ranges::find(names, node.AsText());
    if (found == names.end() || found->empty()) {
        std::string known;
        for (const std::string_view name : names) {
            known += name.empty() ? "" : fmt::format(" {}", name);
        }
        node.Fail(fmt::format("expected one of:{}", known));
    }
    return static_cast<int>(found - names.begin());
}

std::shared_ptr<Asset> ReadAsset(const DataNode& node, Resources::Importer import, const std::type_info& type) {
    if (node.IsNull()) {
        return nullptr;
    }
    if (node.Is(DataNode::Kind::TABLE)) {
        return Asset::Read(node, &TypeInfo::Of(type));
    }
    const std::string& path = node.AsText();
    std::shared_ptr<Asset> asset;
    try {
        asset = Resources::LoadOrThrow(path, import);
    } catch (const AssetError& fault) {
        node.Fail(fault.what());
    }
    if (!asset) {
        node.Fail(fmt::format("there is no resource \"{}\"", path));
    }
    return asset;
}

} // namespace pw
