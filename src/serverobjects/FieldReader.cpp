/*
 * Converts single JSON values into fields: numbers may arrive as text and text as numbers, while
 * booleans and tables must match in kind. For these plain fields, a false result or a MappingError
 * leaves the old value in place, because conversion finishes before the assignment.
 */
#include "serverobjects/FieldReader.h"

#include "base/ParseNumber.h"

#include <cmath>
#include <limits>
#include <utility>

#include <fmt/format.h>

namespace pw {
namespace {

template <class Number>
Number ParseOrThrow(const std::string& text) {
    if (const std::optional<Number> number = ParseNumber<Number>(text)) {
        return *number;
    }
    throw MappingError("the text is not a number that fits");
}

std::int64_t RoundHalfToEven(double number) {
    constexpr auto LOWEST = static_cast<double>(std::numeric_limits<std::int64_t>::min());
    // The negated lowest value is 2^63 exactly, whereas the largest int64 has no exact double;
    // hence >= on that side.
    if (std::isnan(number) || number < LOWEST || number >= -LOWEST) {
        throw MappingError("the number is out of range");
    }
    // Follows the current rounding mode, by default half to even: 2.5 gives 2 and 3.5 gives 4.
    return std::llrint(number);
}

template <class T>
bool StoreIfSameKind(T& field, const Json& value) {
    if (value.Is<T>()) {
        field = *value.As<T>();
    }
    return value.Is<T>();
}

} // namespace

bool FieldReader::Read(bool& field, const Json& value) {
    return StoreIfSameKind(field, value);
}

bool FieldReader::Read(int& field, const Json& value) {
    std::int64_t wide = 0;
    if (!Read(wide, value)) {
        return false;
    }
    // 2147483648 passes the 64-bit read but must throw here, or the cast would change its value.
    if (!std::in_range<int>(wide)) {
        throw MappingError("the number is out of range");
    }
    field = static_cast<int>(wide);
    return true;
}

bool FieldReader::Read(std::int64_t& field, const Json& value) {
    // Integers are tried first, since a double holds them all exactly only up to 2^53.
    if (const std::optional<std::int64_t> integer = value.Integer()) {
        field = *integer;
    } else if (const std::optional<double> number = value.Number()) {
        field = RoundHalfToEven(*number);
    } else if (value.Is<std::string>()) {
        field = ParseOrThrow<std::int64_t>(value.Text());
    } else {
        return false;
    }
    return true;
}

bool FieldReader::Read(float& field, const Json& value) {
    if (const std::optional<double> number = value.Number()) {
        field = static_cast<float>(*number);
    } else if (value.Is<std::string>()) {
        field = ParseOrThrow<float>(value.Text());
    } else {
        return false;
    }
    return true;
}

bool FieldReader::Read(std::string& field, const Json& value) {
    if (const std::optional<std::int64_t> integer = value.Integer()) {
        field = std::to_string(*integer);
    } else if (const std::optional<double> number = value.Number()) {
        // Keeps seven significant digits: 1234567.8 becomes "1234568", and 0.5 stays "0.5".
        field = fmt::format("{:.7G}", *number);
    } else {
        return StoreIfSameKind(field, value);
    }
    return true;
}

bool FieldReader::Read(JsonTable& field, const Json& value) {
    return StoreIfSameKind(field, value);
}

bool FieldReader::Read(ServerObjectBase& field, const Json& value) {
    field.ParseResponse(value.Table());
    return true;
}

} // namespace pw
