#pragma once

#include "base/json/Json.h"

namespace pw {

/// The body of an answer, decoded: resources, or an error table for the callers.
struct Envelope {
    /// Any thread may call this. The HTTP status and message stand in for what the body does not say.
    static Envelope Open(std::string_view body, int httpStatus, const std::string& httpMessage);

    std::optional<JsonTable> error;
    JsonTable resources;
    /// The server's clock, in epoch milliseconds.
    std::optional<std::int64_t> time;
};

} // namespace pw
