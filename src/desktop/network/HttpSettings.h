#pragma once

#include <chrono>
#include <cstddef>
#include <string>

namespace pw {

/// Whom the HTTP client trusts, and how much it puts up with. A call that passes a limit ends with status 0.
struct HttpSettings {
    /// Empty for the system's authorities.
    std::string caFile;
    std::size_t maxAnswerSize = std::size_t{16} << 20;
    std::chrono::milliseconds connectTimeout{10'000};
    /// How long an exchange may stand still or merely drip.
    std::chrono::seconds stallTimeout{15};
    std::chrono::milliseconds totalTimeout{300'000};
};

} // namespace pw
