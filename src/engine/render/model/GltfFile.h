#pragma once

#include "base/Lists.h"
#include "base/math/Math.h"

#include <span>
#include <string>

#include <tiny_gltf.h>

namespace pw {

/// A parsed binary glTF file whose every index and byte range is checked on use. Mistakes throw an AssetError.
class GltfFile {
public:
    GltfFile(std::string_view bytes, std::string name);

    const tinygltf::Model* operator->() const { return &m_model; }

    template <class T>
    const T& At(const std::vector<T>& list, int index) const {
        Check(Lists::IsValidIndex(list, index), "an index is out of range");
        return list[index];
    }

    std::span<const unsigned char> ViewBytes(int view) const;
    /// All the numbers of an accessor whose elements have this many each.
    std::vector<float> Numbers(int accessor, int width) const;
    /// Elements of up to four numbers; those that they lack come from `rest`.
    std::vector<Vec4> Vectors(int accessor, Vec4 rest = Vec4(0)) const;

    void Check(bool condition, std::string_view problem) const;

private:
    tinygltf::Model m_model;
    std::string m_name;
};

/// glTF is right-handed; negating x brings it into the game's axes.
namespace FromGltf {
inline constexpr Vec4 POINT{-1, 1, 1, 1};
inline constexpr Vec4 ROTATION{1, -1, -1, 1};

inline Mat4 Matrix(Mat4 matrix) {
    for (int column = 0; column < 4; ++column) {
        matrix[column] *= POINT * POINT[column];
    }
    return matrix;
}

/// A list of numbers from the file's JSON, over defaults.
inline Vec4 Numbers(std::span<const double> numbers, Vec4 defaults) {
    std::copy_n(numbers.begin(), std::min<std::size_t>(numbers.size(), 4), &defaults.x);
    return defaults;
}
} // namespace FromGltf

} // namespace pw
