#include "BuoyRecordText.h"

#include "ClimateLines.h"

#include <array>
#include <optional>

namespace {

enum Column
{
    Year,
    Month,
    Day,
    Hour,
    Minute,
    Height,
    Period,
    Direction,
    ColumnCount
};

struct ColumnName
{
    std::string_view header;
    Column column;
};

// Header names are matched case and all: MM is the month, mm the minute.
constexpr std::array<ColumnName, 9> ColumnNames = {{
    {"YY", Year},
    {"YYYY", Year},
    {"MM", Month},
    {"DD", Day},
    {"hh", Hour},
    {"mm", Minute},
    {"WVHT", Height},
    {"DPD", Period},
    {"MWD", Direction},
}};

// What a missing required column is called and holds, for the error line.
struct ColumnNeed
{
    Column column;
    std::string_view header;
    std::string_view meaning;
};

constexpr std::array<ColumnNeed, 6> RequiredColumns = {{
    {Year, "YY", "year"},
    {Month, "MM", "month"},
    {Day, "DD", "day"},
    {Hour, "hh", "hour"},
    {Height, "WVHT", "significant wave height"},
    {Direction, "MWD", "the direction the waves come from"},
}};

constexpr std::size_t Absent = std::size_t(-1);

struct Layout
{
    std::size_t line = 0;  // the header's line number
    std::size_t count = 0; // columns it names
    std::array<std::size_t, ColumnCount> at{};
    std::array<std::string_view, ColumnCount> names{}; // as the header spells them
};

std::string_view YearName(std::string_view field)
{
    if (field.starts_with('#'))
        field.remove_prefix(1);
    return field;
}

bool ReadHeader(std::string_view line, std::size_t number, Layout &layout, std::string &what)
{
    layout = Layout{};
    layout.line = number;
    layout.at.fill(Absent);
    FieldReader fields(line, true);
    std::string_view field;
    for (std::size_t index = 0; fields.Next(field); ++index) {
        layout.count = index + 1;
        if (index == 0)
            field = YearName(field);
        for (const ColumnName &name : ColumnNames) {
            if (field != name.header)
                continue;
            if (const std::string_view before = layout.names[name.column]; !before.empty()) {
                what = before == field ? "the header names " + std::string(field) + " twice"
                                       : "the header names both " + std::string(before) + " and " +
                                             std::string(field);
                return false;
            }
            layout.at[name.column] = index;
            layout.names[name.column] = field;
        }
    }
    for (const ColumnNeed &need : RequiredColumns)
        if (layout.at[need.column] == Absent) {
            what = "the header has no " + std::string(need.header) + " column (" +
                   std::string(need.meaning) + ")";
            return false;
        }
    return true;
}

bool IsLeapYear(int year)
{
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DaysInMonth(int year, int month)
{
    constexpr std::array<int, 12> days = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeapYear(year) ? 29 : days[month - 1];
}

// A whole number from lowest to highest; false with what naming the column otherwise.
bool ReadWhole(std::string_view meaning, std::string_view text, int lowest, int highest, int &value,
               std::string &what)
{
    if (ReadDigits(text, value) && value >= lowest && value <= highest)
        return true;
    what = std::string(meaning) + " '" + Shown(text) + "' is not " + std::to_string(lowest) +
           " to " + std::to_string(highest);
    return false;
}

bool ReadTime(const std::array<std::string_view, ColumnCount> &values, bool hasMinute,
              ClimateTime &time, std::string &what)
{
    const std::string_view year = values[Year];
    if (!ReadDigits(year, time.year) || (year.size() != 2 && year.size() != 4)) {
        what = "year '" + Shown(year) + "' is not a two- or four-digit year";
        return false;
    }
    if (year.size() == 2)
        time.year += 1900;
    if (!ReadWhole("month", values[Month], 1, 12, time.month, what))
        return false;
    if (!ReadWhole("day", values[Day], 1, DaysInMonth(time.year, time.month), time.day, what))
        return false;
    if (!ReadWhole("hour", values[Hour], 0, 23, time.hour, what))
        return false;
    return !hasMinute || ReadWhole("minute", values[Minute], 0, 59, time.minute, what);
}

// A wave column's value: empty when missing (MM, or 99, 999 or 9999 in any decimal form; 99 is
// a real direction, so not for MWD). False with what on a value that is neither.
bool ReadWaveValue(std::string_view column, std::string_view text, bool ninetyNineMissing,
                   std::optional<double> &value, std::string &what)
{
    value.reset();
    if (text == "MM")
        return true;
    double number = 0;
    if (const Decimal fault = ReadDecimal(text, number); fault != Decimal::Ok) {
        what = DecimalFault(column, text, fault);
        return false;
    }
    if ((ninetyNineMissing && number == 99) || number == 999 || number == 9999)
        return true;
    value = number + 0.0; // -0 read as 0
    return true;
}

// Reads one data line into climate (kept or counted as skipped); false with what otherwise.
bool ReadRecord(std::string_view line, const Layout &layout, WaveClimate &climate,
                std::string &what)
{
    std::array<std::string_view, ColumnCount> values{};
    std::size_t count = 0;
    FieldReader fields(line, true);
    for (std::string_view field; fields.Next(field); ++count)
        for (std::size_t column = 0; column < ColumnCount; ++column)
            if (layout.at[column] == count)
                values[column] = field;
    if (count != layout.count) {
        what = ColumnCountFault(count, layout.line, layout.count);
        return false;
    }

    ClimateRecord record;
    record.weight = 1;
    ClimateTime time;
    if (!ReadTime(values, layout.at[Minute] != Absent, time, what))
        return false;
    record.time = time;

    std::optional<double> height, direction;
    if (!ReadWaveValue(layout.names[Height], values[Height], true, height, what) ||
        !ReadWaveValue(layout.names[Direction], values[Direction], false, direction, what))
        return false;
    if (layout.at[Period] != Absent &&
        !ReadWaveValue(layout.names[Period], values[Period], true, record.period, what))
        return false;
    if (height && *height < 0) {
        what = std::string(layout.names[Height]) + " " + Shown(values[Height]) + " is negative";
        return false;
    }
    if (direction && (*direction < 0 || *direction > 360)) {
        what = std::string(layout.names[Direction]) + " " + Shown(values[Direction]) +
               " is not 0 to 360";
        return false;
    }
    if (record.period && *record.period <= 0) {
        what = std::string(layout.names[Period]) + " " + Shown(values[Period]) + " is not above 0";
        return false;
    }

    if (!height) {
        ++climate.skippedWithoutHeight;
        return true;
    }
    if (!direction) {
        ++climate.skippedWithoutDirection;
        return true;
    }
    record.height = *height;
    record.direction = *direction == 360 ? 0 : *direction;
    climate.records.push_back(record);
    return true;
}

} // namespace

bool IsBuoyHeader(std::string_view line)
{
    std::string_view first;
    if (!FieldReader(line, true).Next(first))
        return false;
    const std::string_view year = YearName(first);
    return year == "YY" || year == "YYYY";
}

bool ReadBuoyRecordText(std::string_view name, std::string_view text, WaveClimate &climate,
                        std::string &error)
{
    WaveClimate read;
    read.source = ClimateSource::BuoyRecord;
    Layout layout;
    bool hasHeader = false;
    LineReader lines(text);
    std::string what;
    for (std::string_view line; lines.Next(line);) {
        if (IsBlank(line))
            continue;
        if (IsBuoyHeader(line)) {
            if (!ReadHeader(line, lines.Number(), layout, what)) {
                error = LineError(name, lines.Number(), what);
                return false;
            }
            hasHeader = true;
            continue;
        }
        std::string_view first;
        if (FieldReader(line, true).Next(first) && first.starts_with('#'))
            continue; // the units line, or a note on the station
        if (!hasHeader) {
            error = LineError(name, lines.Number(), "a record before the header");
            return false;
        }
        ++read.recordsRead;
        if (!ReadRecord(line, layout, read, what)) {
            error = LineError(name, lines.Number(), what);
            return false;
        }
    }
    if (read.recordsRead == 0) {
        error = std::string(name) + ": no records after the header";
        return false;
    }
    if (read.records.empty()) {
        error = std::string(name) + ": no record has both a wave height and a direction (" +
                std::to_string(read.Skipped()) + " skipped)";
        return false;
    }
    climate = std::move(read);
    return true;
}
