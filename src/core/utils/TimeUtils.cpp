#include "core/utils/TimeUtils.h"

#include "platform/Clock.h"
#include "platform/Platform.h"

#include <fmt/chrono.h>

#include <algorithm>

namespace pw {

namespace TimeUtils {
namespace {

std::tm CalendarDate(std::int64_t eventTime) {
    return fmt::gmtime(floor<std::chrono::seconds>(std::chrono::milliseconds(eventTime)).count());
}

} // namespace

std::int64_t GetEpochTimeMills() {
    return Platform::Get().clock.EpochMilliseconds();
}

std::int64_t GetEpochTimeSeconds() {
    return GetEpochTimeMills() / SECOND;
}

std::int64_t GetTimeMills(int year, int month, int day) {
    const std::chrono::sys_days date = std::chrono::year(year) / month / day;
    return std::max<std::int64_t>(ConvertDateTimeToEpochTime(date) + SECOND, 0);
}

int GetUTCOffsetHours() {
    return static_cast<int>(duration_cast<std::chrono::hours>(Platform::Get().clock.UtcOffset()).count());
}

int GetDayOfTheWeek(int offset) {
    const std::chrono::weekday today(floor<std::chrono::days>(GetDateTimeFromEpochTime(GetEpochTimeMills())));
    return static_cast<int>((today + std::chrono::days(offset)).c_encoding());
}

DateTime GetDateTimeFromEpochTime(std::int64_t eventTime) {
    return DateTime(std::chrono::milliseconds(eventTime));
}

std::int64_t ConvertDateTimeToEpochTime(DateTime date) {
    return date.time_since_epoch().count();
}

double MillisecondsToSeconds(std::int64_t milliseconds) {
    return static_cast<double>(milliseconds) / SECOND;
}

std::string GetDateStringFromEpochTime(std::int64_t eventTime) {
    const std::tm date = CalendarDate(eventTime);
    return fmt::format("{} {:%B %Y}", date.tm_mday, date);
}

std::string GetDateStringAsNumberFormatFromEpochTime(std::int64_t eventTime) {
    const std::tm date = CalendarDate(eventTime);
    return fmt::format("{}.{:%m.%y}", date.tm_mday, date);
}

} // namespace TimeUtils

} // namespace pw
