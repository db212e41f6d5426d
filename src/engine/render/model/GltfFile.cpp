/*
 * Parses a binary glTF file and reads numbers out of it with checks. The constructor looks at the
 * chunks before the parser sees them. After that a read goes from an accessor to its buffer view
 * to its buffer, and Vectors() builds on Numbers(), which builds on ViewBytes(). Each step checks
 * its index or range through Check(), which throws with the file's name in front.
 */
#include "engine/render/model/GltfFile.h"

#include "engine/fields/DataNode.h"

#include <cstring>
#include <limits>

#include <fmt/format.h>

namespace pw {
namespace {

template <class T>
float ReadComponent(const unsigned char* bytes, bool isNormalised) {
    T value;
    // The bytes may lie at an address that does not suit T, so they are copied, not cast.
    std::memcpy(&value, bytes, sizeof value);
    const auto number = static_cast<float>(value);
    const auto largest = static_cast<float>(std::numeric_limits<T>::max());
    // Signed types reach one step further below zero than above: the byte -128 would give -1.008,
    // and is held at -1.
    return isNormalised && std::is_integral_v<T> ? std::max(number / largest, -1.0f) : number;
}

auto ComponentReader(int type) -> float (*)(const unsigned char*, bool) {
    switch (type) {
    case TINYGLTF_COMPONENT_TYPE_BYTE: return ReadComponent<std::int8_t>;
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return ReadComponent<std::uint8_t>;
    case TINYGLTF_COMPONENT_TYPE_SHORT: return ReadComponent<std::int16_t>;
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: return ReadComponent<std::uint16_t>;
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: return ReadComponent<std::uint32_t>;
    case TINYGLTF_COMPONENT_TYPE_FLOAT: return ReadComponent<float>;
    // Numbers() reports a null reader as a wrong kind of accessor.
    default: return nullptr;
    }
}

/// The parser trusts the lengths of the chunks further than it should.
bool HasWholeChunks(std::string_view bytes) {
    constexpr std::size_t FILE_HEADER = 12;
    constexpr std::size_t CHUNK_HEADER = 8;
    std::size_t offset = FILE_HEADER;
    // Hops from one chunk header to the next. A chunk of 100 bytes moves the offset from 12 to
    // 120, which must then be the exact size or the start of another header. A length that is too
    // large overshoots the end, which stops the loop and fails the comparison below.
    while (offset + CHUNK_HEADER <= bytes.size()) {
        std::uint32_t length = 0;
        std::memcpy(&length, bytes.data() + offset, sizeof length);
        offset += CHUNK_HEADER + length;
    }
    return offset == bytes.size();
}

} // namespace

GltfFile::GltfFile(std::string_view bytes, std::string name) : m_name(std::move(name)) {
    Check(HasWholeChunks(bytes), "not a whole binary glTF file");
    tinygltf::TinyGLTF parser;
    // A model is one file: it may not have others read. Its pictures are decoded later, from checked ranges.
    parser.SetFsCallbacks({});
    parser.SetImageLoader([](auto...) { return true; }, nullptr);
    std::string error;
    std::string warning;
    const bool isParsed = parser.LoadBinaryFromMemory(
        &m_model, &error, &warning, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
    // Only the first line of the parser's message is kept.
    Check(isParsed, "not a usable model: " + error.substr(0, error.find('\n')));
}

void GltfFile::Check(bool condition, std::string_view problem) const {
    if (!condition) {
        throw AssetError(fmt::format("{}: {}", m_name, problem));
    }
}

std::span<const unsigned char> GltfFile::ViewBytes(int index) const {
    const tinygltf::BufferView& view = At(m_model.bufferViews, index);
    const std::span<const unsigned char> buffer = At(m_model.buffers, view.buffer).data;
    // The offset is tested first, so that the subtraction cannot wrap below zero. Adding offset
    // and length instead could overflow.
    Check(view.byteOffset <= buffer.size() && view.byteLength <= buffer.size() - view.byteOffset,
          "a buffer view reaches past its buffer");
    return buffer.subspan(view.byteOffset, view.byteLength);
}

std::vector<float> GltfFile::Numbers(int index, int width) const {
    const tinygltf::Accessor& accessor = At(m_model.accessors, index);
    const auto read = ComponentReader(accessor.componentType);
    // Sparse accessors are refused, since only the plain bytes of the view are read below.
    Check(read && !accessor.sparse.isSparse && tinygltf::GetNumComponentsInType(accessor.type) == width,
          "an accessor is of the wrong kind");
    const std::span<const unsigned char> bytes = ViewBytes(accessor.bufferView);
    const std::size_t size = tinygltf::GetComponentSizeInBytes(accessor.componentType);
    // A stride of 0 means that the elements are packed: three floats then lie 12 bytes apart.
    // ViewBytes() has already checked the index of the view.
    const std::size_t stride = std::max(m_model.bufferViews[accessor.bufferView].byteStride, size * width);
    // The count and the offset are bounded before they enter the sum. The last element needs only
    // its own bytes and not a whole stride: two elements of 12 bytes with a stride of 16 need 28
    // bytes, not 32. At least one element is required, so callers may use the first and last
    // number.
    Check(accessor.count > 0 && accessor.count <= bytes.size() && accessor.byteOffset <= bytes.size() &&
              accessor.byteOffset + (accessor.count - 1) * stride + size * width <= bytes.size(),
          "an accessor reaches past its buffer view");

    std::vector<float> numbers;
    numbers.reserve(accessor.count * width);
    for (std::size_t element = 0; element < accessor.count; ++element) {
        for (int part = 0; part < width; ++part) {
            numbers.push_back(read(&bytes[accessor.byteOffset + element * stride + part * size], accessor.normalized));
        }
    }
    Check(std::ranges::all_of(numbers, [](float number) { return std::isfinite(number); }), "a number is not finite");
    return numbers;
}

std::vector<Vec4> GltfFile::Vectors(int index, Vec4 rest) const {
    // Keeps the width fit for dividing and for a Vec4. A type with more parts, such as a 4x4
    // matrix, is clamped to 4 and then refused by Numbers(), because its real width differs.
    const int width = Clamp(tinygltf::GetNumComponentsInType(At(m_model.accessors, index).type), 1, 4);
    const std::vector<float> numbers = Numbers(index, width);
    // Each vector starts as `rest`, and only its first numbers are overwritten: a pair (2, 3) over
    // (0, 0, 0, 1) becomes (2, 3, 0, 1).
    std::vector<Vec4> vectors(numbers.size() / width, rest);
    for (std::size_t element = 0; element < vectors.size(); ++element) {
        std::copy_n(&numbers[element * width], width, &vectors[element].x);
    }
    return vectors;
}

} // namespace pw
