#include "ClimateLines.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <system_error>

namespace {

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
constexpr std::size_t ShownLength = 40;

bool IsSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\f' || c == '\v';
}

std::string_view Trimmed(std::string_view text)
{
    while (!text.empty() && IsSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back()))
        text.remove_suffix(1);
    return text;
}

} // namespace

LineReader::LineReader(std::string_view text) : rest(text)
{
    if (rest.starts_with(ByteOrderMark))
        rest.remove_prefix(ByteOrderMark.size());
    done = rest.empty();
}

bool LineReader::Next(std::string_view &line)
{
    if (done)
        return false;
    ++number;
    const std::size_t end = rest.find_first_of("\r\n");
    line = rest.substr(0, end);
    if (end == std::string_view::npos) {
        done = true;
        return true;
    }
    const bool crlf = rest[end] == '\r' && end + 1 < rest.size() && rest[end + 1] == '\n';
    rest.remove_prefix(end + (crlf ? 2 : 1));
    done = rest.empty(); // a final line end starts no further line
    return true;
}

bool IsBlank(std::string_view line)
{
    return Trimmed(line).empty();
}

bool FieldReader::Next(std::string_view &field)
{
    if (done)
        return false;
    if (whitespace) {
        std::size_t start = 0;
        while (start < rest.size() && IsSpace(rest[start]))
            ++start;
        std::size_t end = start;
        while (end < rest.size() && !IsSpace(rest[end]))
            ++end;
        field = rest.substr(start, end - start);
        rest.remove_prefix(end);
        if (field.empty())
            done = true;
        return !done;
    }
    const std::size_t comma = rest.find(',');
    field = Trimmed(rest.substr(0, comma));
    if (comma == std::string_view::npos)
        done = true;
    else
        rest.remove_prefix(comma + 1);
    return true;
}

Decimal ReadDecimal(std::string_view text, double &value)
{
    // from_chars would take "inf", "nan" and their longer spellings: only digits, a point, a
    // sign and an exponent make a plain number.
    for (const char c : text)
        if (!(std::isdigit(static_cast<unsigned char>(c)) || c == '.' || c == '-' || c == '+' ||
              c == 'e' || c == 'E')) {
            double special = 0;
            const auto [stop, status] =
                std::from_chars(text.data(), text.data() + text.size(), special);
            const bool whole = status == std::errc() && stop == text.data() + text.size();
            return whole && !std::isfinite(special) ? Decimal::NotFinite : Decimal::NotNumber;
        }
    const auto [stop, status] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (stop != text.data() + text.size() || text.empty())
        return Decimal::NotNumber;
    if (status == std::errc::result_out_of_range)
        return Decimal::OutOfRange;
    return status == std::errc() ? Decimal::Ok : Decimal::NotNumber;
}

bool ReadDigits(std::string_view text, int &value)
{
    if (text.empty() || text.size() > 9)
        return false;
    for (const char c : text)
        if (!std::isdigit(static_cast<unsigned char>(c)))
            return false;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return true;
}

std::string Shown(std::string_view text)
{
    std::string shown;
    for (const char c : text.substr(0, ShownLength))
        shown += (c >= ' ' && c <= '~') ? c : '?';
    if (text.size() > ShownLength)
        shown += "...";
    return shown;
}

std::string LineError(std::string_view name, std::size_t line, std::string_view what)
{
    return std::string(name) + ": line " + std::to_string(line) + ": " + std::string(what);
}

std::string ColumnCountFault(std::size_t values, std::size_t headerLine, std::size_t columns)
{
    return std::to_string(values) + (values == 1 ? " value" : " values") +
           " where the header on line " + std::to_string(headerLine) + " names " +
           std::to_string(columns) + (columns == 1 ? " column" : " columns");
}

std::string DecimalFault(std::string_view column, std::string_view text, Decimal fault)
{
    if (text.empty())
        return std::string(column) + " is empty";
    std::string message = std::string(column) + " '" + Shown(text) + "' ";
    switch (fault) {
    case Decimal::NotFinite:
        return message + "is not a finite number";
    case Decimal::OutOfRange:
        return message + "is out of range";
    case Decimal::Ok:
    case Decimal::NotNumber:
        break;
    }
    return message + "is not a number";
}
