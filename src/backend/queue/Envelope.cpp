/*
 * Decodes the body of an answer into resources or an error table. The outer JSON either carries a
 * message, which means failure, or holds the real envelope as text to be decoded again. The status
 * code inside that envelope then decides between the two outcomes.
 */
#include "backend/queue/Envelope.h"

#include "backend/queue/StatusCodes.h"
#include "base/json/JsonCodec.h"

namespace pw {
namespace {

/// The end of the year 9999. A clock beyond it is nonsense, and sums with it could overflow.
constexpr std::int64_t LATEST_SERVER_TIME = 253'402'300'800'000;

Envelope FailedEnvelope(int code, const std::string& status) {
    return {.error = JsonTable{{"code", code}, {"status", status}}};
}

std::optional<std::int64_t> ReadServerTime(const Json& value) {
    // The range is checked before the cast, because converting a double that does not fit the
    // integer is undefined. Fractions are cut off: 1500.9 becomes 1500.
    const std::optional<double> time = value.Number();
    return time && *time >= 0 && *time <= LATEST_SERVER_TIME ? std::optional(static_cast<std::int64_t>(*time))
                                                             : std::nullopt;
}

} // namespace

Envelope Envelope::Open(std::string_view body, int httpStatus, const std::string& httpMessage) {
    const Json outer = JSON::JsonDecode(body);
    // With HTTP status 403, a body of {"message": "Forbidden"} gives code 403 and status
    // "Forbidden".
    if (outer.Table().Contains("message")) {
        return FailedEnvelope(outer["status"].Or(httpStatus), outer["message"].Text());
    }

    // The envelope is encoded twice.
    Json inner = JSON::JsonDecode(outer["response"].Text());
    const Json status = inner["status"];
    // Both must be tables, which is what makes the unchecked dereferences below valid.
    if (!status.Is<JsonTable>() || !inner["resources"].Is<JsonTable>()) {
        return FailedEnvelope(status["code"].Or(httpStatus), status["message"].Or(httpMessage));
    }

    Envelope envelope{.time = ReadServerTime(inner["time"])};
    Json& resources = *inner.As<JsonTable>()->Find("resources");
    const int code = status["code"].Or(StatusCodes::NO_CODE_RETURNED);
    if (StatusCodes::CheckStatusCodeSuccess(code)) {
        envelope.resources = std::move(*resources.As<JsonTable>());
    } else {
        // Resources sent with a failure are kept in the error table, where the error callbacks can
        // read them.
        envelope.error = {{"code", code}, {"status", status["message"].Text()}, {"resources", std::move(resources)}};
    }
    return envelope;
}

} // namespace pw
