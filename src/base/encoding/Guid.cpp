/*
 * Formats random bits as five groups of hexadecimal digits, with the version fixed at 4 and the
 * top variant bits at 10.
 */
#include "base/encoding/Guid.h"

#include <random>

#include <fmt/format.h>

namespace pw {

std::string NewGuid() {
    std::random_device entropy;
    const unsigned version = 0x4000 | (entropy() & 0x0fff);
    const unsigned variant = 0x8000 | (entropy() & 0x3fff);
    return fmt::format("{:08x}-{:04x}-{:04x}-{:04x}-{:04x}{:08x}", entropy(), entropy() & 0xffff, version, variant,
                       entropy() & 0xffff, entropy());
}

} // namespace pw
