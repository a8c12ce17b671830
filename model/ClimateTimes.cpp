#include "ClimateTimes.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <chrono>
#include <cstdio>

namespace {

constexpr long long MinutesPerHour = 60;

long long MinutesOf(const WaveClimate &climate, std::size_t record)
{
    return MinutesSinceEpoch(climate.records[record].time.value_or(ClimateTime{1970, 1, 1}));
}

// A field of exactly `digits` digits at text[at]; -1 otherwise.
int Digits(std::string_view text, std::size_t at, std::size_t digits)
{
    if (at + digits > text.size())
        return -1;
    int value = 0;
    const char *first = text.data() + at;
    const auto [end, error] = std::from_chars(first, first + digits, value);
    if (error != std::errc() || end != first + digits || !std::isdigit((unsigned char)*first))
        return -1;
    return value;
}

} // namespace

std::string ClimateTimeText(const ClimateTime &time)
{
    char text[40];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d UTC", time.year, time.month,
                  time.day, time.hour, time.minute);
    return text;
}

std::optional<ClimateTime> ReadClimateTime(std::string_view text)
{
    // YYYY-MM-DD hh:mm
    if (text.size() != 16 || text[4] != '-' || text[7] != '-' || text[10] != ' ' || text[13] != ':')
        return std::nullopt;
    const ClimateTime time{Digits(text, 0, 4), Digits(text, 5, 2), Digits(text, 8, 2),
                           Digits(text, 11, 2), Digits(text, 14, 2)};
    if (time.year < 0 || time.month < 0 || time.day < 0 || time.hour < 0 || time.minute < 0)
        return std::nullopt;
    const std::chrono::year_month_day day{std::chrono::year(time.year),
                                          std::chrono::month(unsigned(time.month)),
                                          std::chrono::day(unsigned(time.day))};
    if (!day.ok() || time.hour > 23 || time.minute > 59)
        return std::nullopt;
    return time;
}

long long MinutesSinceEpoch(const ClimateTime &time)
{
    const std::chrono::sys_days day{std::chrono::year(time.year) /
                                    std::chrono::month(unsigned(time.month)) /
                                    std::chrono::day(unsigned(time.day))};
    return (long long)(day.time_since_epoch().count()) * 24 * MinutesPerHour +
           time.hour * MinutesPerHour + time.minute;
}

std::optional<std::size_t> LastRecordAtOrBefore(const WaveClimate &climate,
                                                const std::vector<std::size_t> &byTime,
                                                const ClimateTime &time)
{
    const long long minutes = MinutesSinceEpoch(time);
    const auto after = std::upper_bound(
        byTime.begin(), byTime.end(), minutes,
        [&climate](long long m, std::size_t record) { return m < MinutesOf(climate, record); });
    if (after == byTime.begin())
        return std::nullopt;
    return std::size_t(after - byTime.begin()) - 1;
}

std::optional<std::size_t> RecordAnHourOn(const WaveClimate &climate,
                                          const std::vector<std::size_t> &byTime,
                                          std::size_t position)
{
    if (position >= byTime.size())
        return std::nullopt;
    const long long due = MinutesOf(climate, byTime[position]) + MinutesPerHour;
    const auto next = std::lower_bound(
        byTime.begin() + std::ptrdiff_t(position) + 1, byTime.end(), due,
        [&climate](std::size_t record, long long m) { return MinutesOf(climate, record) < m; });
    if (next == byTime.end())
        return std::nullopt;
    return std::size_t(next - byTime.begin());
}
