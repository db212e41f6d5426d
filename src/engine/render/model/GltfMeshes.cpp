/*
 * Builds meshes, materials and textures from a glTF file. Read() first finds a material slot for
 * each primitive, then joins the primitives into one mesh with a part for each. Finished meshes
 * and materials are kept, so asking again gives the same objects. The arrays of vertices, texture
 * coordinates and influences run in parallel, and several checks and the order of the steps exist
 * to keep them so.
 */
#include "engine/render/model/GltfMeshes.h"

#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"
#include "engine/resources/Resources.h"

#include <numeric>

namespace pw {
namespace {

/// Appends one primitive to a mesh.
class PrimitiveReader {
public:
    PrimitiveReader(const GltfFile& file, const tinygltf::Primitive& primitive) : m_file(file), m_primitive(primitive) {
        // A missing index of primitives is allowed, but positions are not optional: their number
        // is what the other attributes are measured against.
        file.Check(primitive.mode == TINYGLTF_MODE_TRIANGLES && Has("POSITION"), "a primitive is not triangles");
        m_positions = file.Vectors(primitive.attributes.at("POSITION"));
    }

    // The indices go first, because they are offset by the number of vertices that the mesh had
    // before this primitive.
    void AppendTo(Mesh& mesh, int slot) const {
        AppendIndices(mesh, slot);
        AppendVertices(mesh);
        if (Has("JOINTS_0")) {
            AppendInfluences(mesh);
        }
    }

private:
    bool Has(const std::string& attribute) const { return m_primitive.attributes.contains(attribute); }

    // Gives one value for each position. The fallback stands in for a missing attribute, and also
    // fills the parts that a shorter element lacks, such as the alpha of a colour with three
    // numbers.
    std::vector<Vec4> Attribute(const std::string& name, Vec4 fallback) const {
        std::vector<Vec4> values = Has(name) ? m_file.Vectors(m_primitive.attributes.at(name), fallback)
                                             : std::vector(m_positions.size(), fallback);
        m_file.Check(values.size() == m_positions.size(), "the attributes of a primitive differ in length");
        return values;
    }

    void AppendIndices(Mesh& mesh, int slot) const {
        // Without an index list the vertices are taken in order: 0, 1, 2 and so on. Indices pass
        // through floats, which hold whole numbers exactly up to 16777216.
        std::vector<float> indices(m_positions.size());
        std::iota(indices.begin(), indices.end(), 0.0f);
        if (m_primitive.indices >= 0) {
            indices = m_file.Numbers(m_primitive.indices, 1);
        }
        // Neither source of indices can be empty, since Numbers() refuses accessors without
        // elements; minmax needs at least one.
        const auto [lowest, highest] = std::ranges::minmax(indices);
        m_file.Check(indices.size() % 3 == 0 && lowest >= 0 && highest < static_cast<float>(m_positions.size()),
                     "a triangle lacks a vertex");
        m_file.Check(mesh.vertices.size() + m_positions.size() <= Mesh::MAX_VERTICES, "a mesh has too many vertices");
        // The part records where its indices start, so it must be added before they are.
        mesh.parts.push_back(
            {static_cast<std::uint32_t>(mesh.indices.size()), static_cast<std::uint32_t>(indices.size()), slot});
        for (const float index : indices) {
            // If the mesh already has 100 vertices, index 2 of this primitive becomes 102.
            mesh.indices.push_back(static_cast<Mesh::Index>(mesh.vertices.size() + static_cast<std::size_t>(index)));
        }
    }

    void AppendVertices(Mesh& mesh) const {
        const std::vector<Vec4> normals = Attribute("NORMAL", Vec4(Axis::UP, 0));
        const std::vector<Vec4> colors = Attribute("COLOR_0", Vec4(1));
        // This must come before the new vertices are added, while the size still counts the
        // earlier ones. With 4 earlier vertices that have no coordinates, the list first grows to
        // 4 zeros and then takes the new ones. Once the mesh has coordinates, a primitive without
        // them adds zeros, so that the lists stay equally long.
        if (Has("TEXCOORD_0") || !mesh.uvs.empty()) {
            // The parts before the first with coordinates get them too.
            mesh.uvs.resize(mesh.vertices.size());
            for (const Vec4& uv : Attribute("TEXCOORD_0", Vec4(0))) {
                mesh.uvs.emplace_back(uv);
            }
        }
        for (std::size_t index = 0; index < m_positions.size(); ++index) {
            // Clamped before the conversion, because a value outside the range would not fit the
            // unsigned type. Rounding picks the nearest step, where the conversion alone would cut
            // off.
            const Vec4 color = glm::round(glm::clamp(colors[index], 0.0f, 1.0f) * static_cast<float>(Mesh::FULL_COLOR));
            mesh.vertices.push_back(
                {m_positions[index] * FromGltf::POINT, Vec3(normals[index] * FromGltf::POINT), glm::u16vec4(color)});
        }
    }

    void AppendInfluences(Mesh& mesh) const {
        const std::vector<Vec4> joints = Attribute("JOINTS_0", Vec4(0));
        // Without weights, a vertex follows its first joint alone.
        const std::vector<Vec4> weights = Attribute("WEIGHTS_0", Vec4(1, 0, 0, 0));
        for (std::size_t index = 0; index < joints.size(); ++index) {
            // The sum of the four weights, by which they are divided so that they add up to 1: 0.5
            // and 0.25 become 0.667 and 0.333. A sum of zero is refused, as it could not be
            // divided by.
            const float total = glm::dot(weights[index], Vec4(1));
            // Clamping leaves a vector unchanged only if all four joints are in range, even those
            // whose weight is zero.
            m_file.Check(total > 0 && joints[index] == glm::clamp(joints[index], 0.0f, Mesh::MAX_JOINTS - 1.0f),
                         "a vertex has no usable joints");
            mesh.influences.push_back({joints[index], weights[index] / total});
        }
    }

    const GltfFile& m_file;
    const tinygltf::Primitive& m_primitive;
    std::vector<Vec4> m_positions;
};

std::shared_ptr<const Mesh> BuildMesh(const GltfFile& file, const tinygltf::Mesh& source, std::span<const int> slots) {
    const auto mesh = std::make_shared<Mesh>();
    for (std::size_t index = 0; index < slots.size(); ++index) {
        PrimitiveReader(file, source.primitives[index]).AppendTo(*mesh, slots[index]);
    }
    file.Check(!mesh->vertices.empty(), "a mesh is empty");
    // Influences are matched to vertices by position in the list. If only some primitives had
    // them, they would land on the wrong vertices.
    file.Check(mesh->influences.empty() || mesh->influences.size() == mesh->vertices.size(),
               "only a part of a mesh is skinned");
    // The box starts at a real vertex, which the check for an empty mesh guarantees. Starting at
    // the origin would stretch it to there.
    mesh->bounds = {mesh->vertices[0].position, mesh->vertices[0].position};
    for (const Mesh::Vertex& vertex : mesh->vertices) {
        mesh->bounds = mesh->bounds.Union({vertex.position, vertex.position});
    }
    mesh->vertices.shrink_to_fit();
    mesh->uvs.shrink_to_fit();
    mesh->influences.shrink_to_fit();
    mesh->indices.shrink_to_fit();
    return mesh;
}

} // namespace

std::shared_ptr<const Mesh> GltfMeshes::Read(int index, MaterialSlots& slots) {
    const tinygltf::Mesh& source = m_file.At(m_file->meshes, index);
    std::vector<int> partSlots;
    for (const tinygltf::Primitive& primitive : source.primitives) {
        partSlots.push_back(SlotFor(primitive.material, slots));
    }
    // The slots are part of the key because they are written into the parts of the mesh. The same
    // source with slots {0, 1} and {2, 1} makes two meshes.
    std::shared_ptr<const Mesh>& mesh = m_meshes[{index, partSlots}];
    if (!mesh) {
        mesh = BuildMesh(m_file, source, partSlots);
    }
    return mesh;
}

int GltfMeshes::SlotFor(int index, MaterialSlots& slots) {
    // A negative index means that the primitive names no material. Such primitives share one
    // default material, kept under that index.
    const tinygltf::Material* source = index < 0 ? nullptr : &m_file.At(m_file->materials, index);
    std::shared_ptr<Material>& material = m_materials[index];
    if (!material) {
        material = source ? ReadMaterial(*source) : std::make_shared<Material>();
    }
    // A material that is already listed keeps its slot; a new one is put at the end. With A and B
    // listed, A gives 0 and C gives 2, which is the old length and so the place where C is added.
    // Names and materials must grow together.
    const auto slot = std::ranges::find(slots.materials, material) - slots.materials.begin();
    if (slot == std::ssize(slots.materials)) {
        slots.names.push_back(source ? source->name : "");
        slots.materials.push_back(material);
    }
    return static_cast<int>(slot);
}

std::shared_ptr<Material> GltfMeshes::ReadMaterial(const tinygltf::Material& source) const {
    // A material asset with the same name takes the place of the file's own values, and is shared,
    // not copied. If the result is not a Material, one is built from the file below.
    const std::shared_ptr<Asset> named = Resources::LoadOrThrow("Materials/" + source.name, &Material::Import);
    if (auto shared = std::dynamic_pointer_cast<Material>(named)) {
        return shared;
    }
    const tinygltf::PbrMetallicRoughness& surface = source.pbrMetallicRoughness;
    auto material = std::make_shared<Material>();
    material->color = Color::FromLinear(FromGltf::Numbers(surface.baseColorFactor, Vec4(1)));
    material->texture = surface.baseColorTexture.index < 0 ? nullptr : ReadTexture(surface.baseColorTexture.index);
    material->roughness = static_cast<float>(surface.roughnessFactor);
    material->emission = FromGltf::Numbers(source.emissiveFactor, Vec4(0));
    // Every mode other than opaque is blended, the cut-out mode MASK included.
    material->blend = source.alphaMode == "OPAQUE" ? Blend::OPAQUE : Blend::ALPHA;
    material->doubleSided = source.doubleSided;
    return material;
}

std::shared_ptr<Texture> GltfMeshes::ReadTexture(int index) const {
    // A texture leads to its image, and the image to the buffer view with its encoded bytes.
    // ViewBytes() throws if the image has no view in this file.
    const tinygltf::Image& image = m_file.At(m_file->images, m_file.At(m_file->textures, index).source);
    const std::span<const unsigned char> bytes = m_file.ViewBytes(image.bufferView);
    std::shared_ptr<Texture> texture = Texture::Decode({reinterpret_cast<const char*>(bytes.data()), bytes.size()});
    m_file.Check(texture != nullptr, "it holds a picture that is not usable");
    return texture;
}

} // namespace pw
