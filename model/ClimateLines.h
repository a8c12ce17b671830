#pragma once
#include <cstddef>
#include <string>
#include <string_view>

// What the climate readers share: walking a file's lines, splitting them, reading numbers, and
// writing one-line errors that quote the file safely.

// The lines of a text, without their ends (LF, CRLF or CR), after any UTF-8 byte order mark.
class LineReader
{
  public:
    explicit LineReader(std::string_view text);

    // The next line; false at the end of the text.
    bool Next(std::string_view &line);
    // The 1-based number of the line Next gave last.
    std::size_t Number() const { return number; }

  private:
    std::string_view rest;
    std::size_t number = 0;
    bool done = false;
};

bool IsBlank(std::string_view line);

// The line's fields one after another: runs of non-blank characters (whitespace = true), or the
// text between commas, trimmed of blanks (whitespace = false). Walking them keeps no list, so a
// huge line costs no memory.
class FieldReader
{
  public:
    FieldReader(std::string_view line, bool whitespace) : rest(line), whitespace(whitespace) {}
    bool Next(std::string_view &field);

  private:
    std::string_view rest;
    bool whitespace;
    bool done = false;
};

enum class Decimal
{
    Ok,
    NotNumber,  // not a plain decimal number
    NotFinite,  // nan or inf
    OutOfRange, // too large or too small for a double
};

// Reads the whole of text as a decimal number ("1.5", "-2", "3e2").
Decimal ReadDecimal(std::string_view text, double &value);

// Reads the whole of text as digits, at most 9 of them.
bool ReadDigits(std::string_view text, int &value);

// A value from the file as an error line may show it: printable ASCII only, cut short if long.
std::string Shown(std::string_view text);

// "NAME: line N: what".
std::string LineError(std::string_view name, std::size_t line, std::string_view what);

// "17 values where the header on line 1 names 18 columns".
std::string ColumnCountFault(std::size_t values, std::size_t headerLine, std::size_t columns);

// "WVHT 'abc' is not a number" and the like for a value that ReadDecimal refused.
std::string DecimalFault(std::string_view column, std::string_view text, Decimal fault);
