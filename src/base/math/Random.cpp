/*
 * Generates random numbers by adding a constant to a 64-bit state and scrambling a copy of it, so
 * every seed works, 0 included. The functions in Random all draw from one shared stream, so each
 * call shifts the numbers that later callers get.
 */
#include "base/math/Random.h"

#include "base/Statics.h"

namespace pw {
namespace {
Static<RandomStream> s_sharedStream;
}

std::uint32_t RandomStream::Next() {
    std::uint64_t bits = m_state += 0x9e3779b97f4a7c15;
    bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
    return static_cast<std::uint32_t>(bits >> 32);
}

float RandomStream::Value() {
    return static_cast<float>(Next() >> 8) / 0xffffff;
}

int RandomStream::Range(int low, int top) {
    if (top <= low) {
        return low;
    }
    // The span fits in 32 bits, so the product below cannot overflow 64. A draw of 0x80000000 with
    // span 5 gives 2.
    const auto span = static_cast<std::uint64_t>(std::int64_t{top} - low);
    return static_cast<int>(low + static_cast<std::int64_t>(Next() * span >> 32));
}

float RandomStream::Range(float low, float high) {
    return LerpUnclamped(low, high, Value());
}

Vec3 RandomStream::InsideUnitSphere() {
    while (true) {
        // Braces fix the order of the three draws, which keeps results repeatable. Points outside
        // are redrawn, so the number of draws varies.
        const Vec3 point{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (glm::dot(point, point) <= 1) {
            return point;
        }
    }
}

RandomStream& Random::Shared() {
    return *s_sharedStream;
}

void Random::Seed(std::uint64_t seed) {
    Shared() = RandomStream(seed);
}

float Random::Value() {
    return Shared().Value();
}

int Random::Range(int low, int top) {
    return Shared().Range(low, top);
}

float Random::Range(float low, float high) {
    return Shared().Range(low, high);
}

} // namespace pw
