#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace pw {

/// A named group of objects that cameras and casts can pick out. There is room for 32 names.
class Layer {
public:
    /// The layer "Default".
    constexpr Layer() = default;
    explicit Layer(std::string_view name);

    std::string_view Name() const;
    std::uint32_t Bit() const { return 1u << m_index; }
    bool operator==(const Layer&) const = default;

private:
    std::uint8_t m_index = 0;
};

/// A set of layers.
class LayerMask {
public:
    static constexpr LayerMask All() { return ~LayerMask(); }

    constexpr LayerMask() = default;
    LayerMask(Layer layer) : m_bits(layer.Bit()) {}

    bool Contains(Layer layer) const { return (m_bits & layer.Bit()) != 0; }
    std::uint32_t Bits() const { return m_bits; }
    constexpr LayerMask operator|(LayerMask other) const { return LayerMask(m_bits | other.m_bits); }
    constexpr LayerMask operator~() const { return LayerMask(~m_bits); }
    bool operator==(const LayerMask&) const = default;

private:
    constexpr explicit LayerMask(std::uint32_t bits) : m_bits(bits) {}

    std::uint32_t m_bits = 0;
};

} // namespace pw
