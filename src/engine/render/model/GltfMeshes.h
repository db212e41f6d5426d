#pragma once

#include "engine/render/model/GltfFile.h"
#include "engine/render/renderers/MaterialSlots.h"

#include <map>

namespace pw {

struct Mesh;

/// Reads the meshes and materials of one file, each once, so that nodes share them and are drawn together.
class GltfMeshes {
public:
    explicit GltfMeshes(const GltfFile& file) : m_file(file) {}

    /// Adds the slots that the mesh needs, in the order of its primitives.
    std::shared_ptr<const Mesh> Read(int index, MaterialSlots& slots);

private:
    int SlotFor(int material, MaterialSlots& slots);
    std::shared_ptr<Material> ReadMaterial(const tinygltf::Material& source) const;
    std::shared_ptr<Texture> ReadTexture(int index) const;

    const GltfFile& m_file;
    std::map<std::pair<int, std::vector<int>>, std::shared_ptr<const Mesh>> m_meshes; // by index and slots
    std::map<int, std::shared_ptr<Material>> m_materials;
};

} // namespace pw
