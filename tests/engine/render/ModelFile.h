#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <fmt/format.h>

namespace pw {

/// Writes small binary glTF files. Mesh 0 is a white square of side 1 in the xy plane, and mesh 1 a red one that
/// can be skinned; the test gives the nodes. Accessors 4 and 5 are the keys of a quarter turn about +y.
namespace ModelFile {

template <class T>
std::string BytesOf(const std::vector<T>& values) {
    return {reinterpret_cast<const char*>(values.data()), values.size() * sizeof(T)};
}

inline std::string Json(std::string_view rest) {
    return std::string(R"({"asset": {"version": "2.0"}, "buffers": [{"byteLength": 180}],
        "bufferViews": [{"buffer": 0, "byteLength": 180}],
        "accessors": [
            {"bufferView": 0, "byteOffset": 0, "componentType": 5126, "count": 4, "type": "VEC3"},
            {"bufferView": 0, "byteOffset": 48, "componentType": 5126, "count": 4, "type": "VEC3"},
            {"bufferView": 0, "byteOffset": 136, "componentType": 5123, "count": 6, "type": "SCALAR"},
            {"bufferView": 0, "byteOffset": 148, "componentType": 5123, "count": 4, "type": "VEC4"},
            {"bufferView": 0, "byteOffset": 96, "componentType": 5126, "count": 2, "type": "SCALAR"},
            {"bufferView": 0, "byteOffset": 104, "componentType": 5126, "count": 2, "type": "VEC4"}],
        "materials": [{"name": "Plain"}, {"name": "Red", "pbrMetallicRoughness": {"baseColorFactor": [1, 0, 0, 1]}}],
        "meshes": [
            {"primitives": [{"attributes": {"POSITION": 0, "NORMAL": 1}, "indices": 2, "material": 0}]},
            {"primitives": [{"attributes": {"POSITION": 0, "NORMAL": 1, "JOINTS_0": 3}, "indices": 2, "material": 1}]}],
        )")
        .append(rest)
        .append("}");
}

/// The square faces glTF's -z, which is also the game's.
inline std::string Pack(std::string json) {
    const std::string data = BytesOf<float>({-.5f, -.5f, 0, -.5f, .5f, 0, .5f, .5f, 0, .5f, -.5f, 0}) +
                             BytesOf<float>({0, 0, -1, 0, 0, -1, 0, 0, -1, 0, 0, -1}) +
                             BytesOf<float>({0, 2, 0, 0, 0, 1, 0, .7071f, 0, .7071f}) +
                             BytesOf<std::uint16_t>({0, 1, 2, 0, 2, 3}) + std::string(32, '\0');
    json.resize((json.size() + 3) / 4 * 4, ' ');
    const auto length = [](std::size_t bytes) { return BytesOf<std::uint32_t>({static_cast<std::uint32_t>(bytes)}); };
    return "glTF" + length(2) + length(28 + json.size() + data.size()) + length(json.size()) + "JSON" + json +
           length(data.size()) + std::string("BIN\0", 4) + data;
}

inline const std::string SQUARE = Json(R"("scenes": [{"nodes": [0]}], "nodes": [{"name": "Face", "mesh": 0}])");
inline const std::string PUPPET = Json(R"("scenes": [{"nodes": [0, 1]}], "skins": [{"joints": [1]}],
    "nodes": [{"name": "Face", "mesh": 1, "skin": 0}, {"name": "Bone"}],
    "animations": [{"name": "Turn", "samplers": [{"input": 4, "output": 5}],
                    "channels": [{"sampler": 0, "target": {"node": 1, "path": "rotation"}}]}])");

} // namespace ModelFile

} // namespace pw
