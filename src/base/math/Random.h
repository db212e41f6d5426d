#pragma once

#include "base/math/Math.h"

#include <cstdint>

namespace pw {

/// A small generator that gives the same numbers on every machine. Effects own one each, so that they never disturb
/// the game's draws.
class RandomStream {
public:
    explicit RandomStream(std::uint64_t seed = 0) : m_state(seed) {}

    std::uint32_t Next();
    /// In [0, 1].
    float Value();
    /// Excludes top; gives low when the range is empty.
    int Range(int low, int top);
    /// Includes both ends.
    float Range(float low, float high);
    Vec3 InsideUnitSphere();

private:
    std::uint64_t m_state;
};

/// The generator that all of the game's rules share.
namespace Random {
RandomStream& Shared();
void Seed(std::uint64_t seed);
float Value();
int Range(int low, int top);
float Range(float low, float high);

/// One element of a list that is not empty.
template <class List>
decltype(auto) Pick(List& list) {
    return list.at(Range(0, static_cast<int>(list.size())));
}
} // namespace Random

} // namespace pw
