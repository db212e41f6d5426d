#pragma once

#include <chrono>
#include <cstdint>
#include <string>

namespace pw {

/// Calendar time, as milliseconds since the start of 1970 in UTC.
namespace TimeUtils {

using DateTime = std::chrono::sys_time<std::chrono::milliseconds>;

inline constexpr int SECOND = 1000;
inline constexpr int MINUTE = 60 * SECOND;
inline constexpr int HOUR = 60 * MINUTE;
inline constexpr int DAY = 24 * HOUR;
inline constexpr std::int64_t MS_IN_DAYS = DAY;

std::int64_t GetEpochTimeMills();
std::int64_t GetEpochTimeSeconds();
/// One second into that day; 0 for a day before 1970.
std::int64_t GetTimeMills(int year, int month, int day);
/// Part of an hour is dropped.
int GetUTCOffsetHours();
/// Sunday is 0.
int GetDayOfTheWeek(int offset = 0);

DateTime GetDateTimeFromEpochTime(std::int64_t eventTime);
std::int64_t ConvertDateTimeToEpochTime(DateTime date);
double MillisecondsToSeconds(std::int64_t milliseconds);

/// "5 March 2022"
std::string GetDateStringFromEpochTime(std::int64_t eventTime);
/// "5.03.22"
std::string GetDateStringAsNumberFormatFromEpochTime(std::int64_t eventTime);

} // namespace TimeUtils

} // namespace pw
