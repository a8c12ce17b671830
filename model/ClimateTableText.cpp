#include "ClimateTableText.h"

#include "ClimateLines.h"

#include <array>
#include <optional>

namespace {

enum Column
{
    Direction,
    Height,
    Frequency,
    Period,
    ColumnCount
};

constexpr std::array<std::string_view, ColumnCount> ColumnNames = {"direction", "height",
                                                                   "frequency", "period"};

constexpr std::size_t Absent = std::size_t(-1);

struct Layout
{
    std::size_t line = 0;  // the header's line number
    std::size_t count = 0; // columns it names
    std::array<std::size_t, ColumnCount> at{};
};

// A field without the quotes a spreadsheet may put round it.
std::string_view Unquoted(std::string_view field)
{
    if (field.size() >= 2 && field.front() == '"' && field.back() == '"')
        return field.substr(1, field.size() - 2);
    return field;
}

std::optional<Column> ColumnNamed(std::string_view field)
{
    field = Unquoted(field);
    for (std::size_t column = 0; column < ColumnCount; ++column) {
        const std::string_view name = ColumnNames[column];
        if (field.size() != name.size())
            continue;
        bool same = true;
        for (std::size_t i = 0; i < name.size() && same; ++i)
            same = (field[i] | 0x20) == name[i]; // the names are lower-case letters
        if (same)
            return Column(column);
    }
    return std::nullopt;
}

bool ReadHeader(std::string_view line, std::size_t number, Layout &layout, std::string &what)
{
    layout = Layout{};
    layout.line = number;
    layout.at.fill(Absent);
    FieldReader fields(line, false);
    std::string_view field;
    for (std::size_t index = 0; fields.Next(field); ++index) {
        layout.count = index + 1;
        const std::optional<Column> column = ColumnNamed(field);
        if (!column) {
            what = "unknown column '" + Shown(field) +
                   "' (a climate table has direction, height, frequency and optionally period)";
            return false;
        }
        if (layout.at[*column] != Absent) {
            what = "the header names " + std::string(ColumnNames[*column]) + " twice";
            return false;
        }
        layout.at[*column] = index;
    }
    for (const Column column : {Direction, Height, Frequency})
        if (layout.at[column] == Absent) {
            what = "the header has no " + std::string(ColumnNames[column]) + " column";
            return false;
        }
    return true;
}

bool ReadValue(Column column, std::string_view text, double &value, std::string &what)
{
    const Decimal fault = ReadDecimal(text, value);
    if (fault != Decimal::Ok)
        what = DecimalFault(ColumnNames[column], text, fault);
    value += 0.0; // -0 read as 0
    return fault == Decimal::Ok;
}

bool ReadRow(std::string_view line, const Layout &layout, WaveClimate &climate, std::string &what)
{
    std::array<std::string_view, ColumnCount> values{};
    std::size_t count = 0;
    FieldReader fields(line, false);
    for (std::string_view field; fields.Next(field); ++count)
        for (std::size_t column = 0; column < ColumnCount; ++column)
            if (layout.at[column] == count)
                values[column] = Unquoted(field);
    if (count != layout.count) {
        what = ColumnCountFault(count, layout.line, layout.count);
        return false;
    }

    ClimateRecord record;
    if (!ReadValue(Direction, values[Direction], record.direction, what) ||
        !ReadValue(Height, values[Height], record.height, what) ||
        !ReadValue(Frequency, values[Frequency], record.weight, what))
        return false;
    const auto fault = [&](Column column, std::string_view problem) {
        what = std::string(ColumnNames[column]) + " " + Shown(values[column]) + " " +
               std::string(problem);
        return false;
    };
    if (record.direction < 0 || record.direction > 360)
        return fault(Direction, "is not 0 to 360");
    if (record.height < 0)
        return fault(Height, "is negative");
    if (record.weight < 0)
        return fault(Frequency, "is negative");
    if (layout.at[Period] != Absent && !values[Period].empty()) {
        double period = 0;
        if (!ReadValue(Period, values[Period], period, what))
            return false;
        if (period <= 0)
            return fault(Period, "is not above 0");
        record.period = period;
    }
    if (record.direction == 360)
        record.direction = 0;
    climate.records.push_back(record);
    return true;
}

} // namespace

bool IsClimateTableHeader(std::string_view line)
{
    if (line.find(',') == std::string_view::npos)
        return false;
    FieldReader fields(line, false);
    for (std::string_view field; fields.Next(field);)
        if (ColumnNamed(field))
            return true;
    return false;
}

bool ReadClimateTableText(std::string_view name, std::string_view text, WaveClimate &climate,
                          std::string &error)
{
    WaveClimate read;
    read.source = ClimateSource::ClimateTable;
    Layout layout;
    bool hasHeader = false;
    double total = 0;
    LineReader lines(text);
    std::string what;
    for (std::string_view line; lines.Next(line);) {
        if (IsBlank(line))
            continue;
        const bool ok = hasHeader ? ReadRow(line, layout, read, what)
                                  : ReadHeader(line, lines.Number(), layout, what);
        if (!ok) {
            error = LineError(name, lines.Number(), what);
            return false;
        }
        if (hasHeader) {
            ++read.recordsRead;
            total += read.records.back().weight;
        }
        hasHeader = true;
    }
    if (read.records.empty()) {
        error = std::string(name) + ": no rows after the header";
        return false;
    }
    if (!(total > 0)) {
        error = std::string(name) + ": every frequency is 0";
        return false;
    }
    climate = std::move(read);
    return true;
}
