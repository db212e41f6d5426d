/*
 * Reads values out of a Json without failing on one of another kind. The number readers widen
 * narrower kinds or give none; the text, list and table readers fall back to a shared empty value.
 */
#include "base/json/Json.h"

namespace pw {
namespace {

template <class T>
const T& OrEmpty(const T* value) {
    // There is one for each type, and it lasts until exit, so the returned reference does not
    // dangle.
    static const T EMPTY;
    return value ? *value : EMPTY;
}

} // namespace

Json::Json(const Json&) = default;
Json::Json(Json&&) noexcept = default;
Json& Json::operator=(const Json&) = default;
Json& Json::operator=(Json&&) noexcept = default;
Json::~Json() = default;

std::optional<std::int64_t> Json::Integer() const {
    if (const int* narrow = As<int>()) {
        return *narrow;
    }
    const std::int64_t* wide = As<std::int64_t>();
    return wide ? std::optional(*wide) : std::nullopt;
}

std::optional<double> Json::Number() const {
    if (const float* narrow = As<float>()) {
        return *narrow;
    }
    if (const double* wide = As<double>()) {
        return *wide;
    }
    // An integer beyond 2^53 may be rounded on its way to a double.
    return Integer();
}

const std::string& Json::Text() const {
    return OrEmpty(As<std::string>());
}

const JsonList& Json::List() const {
    return OrEmpty(As<JsonList>());
}

const JsonTable& Json::Table() const {
    return OrEmpty(As<JsonTable>());
}

bool Json::operator==(const Json& other) const {
    return m_value == other.m_value;
}

} // namespace pw
