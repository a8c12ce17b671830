#include "NumberTextFuzzReference.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>

namespace {

constexpr int Digits = 15;
constexpr std::uint64_t LargestExactInteger = std::uint64_t{1} << 53;

// A value as 0.ddd x 10^exponent.
struct Decimal
{
    std::string digits;
    int exponent = 0;
};

// Splits to_chars scientific text "d.ddde[+-]x" into its digits and 0.ddd exponent.
Decimal SplitScientific(const char *first, const char *last)
{
    Decimal decimal;
    const char *p = first;
    for (; p != last && *p != 'e'; ++p)
        if (*p != '.')
            decimal.digits += *p;
    int scientificExponent = 0;
    ++p;
    if (*p == '+')
        ++p;
    std::from_chars(p, last, scientificExponent);
    decimal.exponent = scientificExponent + 1;
    return decimal;
}

Decimal ToChars(double magnitude, int precision)
{
    char text[64];
    const auto result = std::to_chars(text, text + sizeof text, magnitude,
                                      std::chars_format::scientific, precision);
    return SplitScientific(text, result.ptr);
}

// 5^n, or 0 when it does not fit in 64 bits.
std::uint64_t PowerOfFive(int n)
{
    std::uint64_t power = 1;
    for (int i = 0; i < n; ++i) {
        if (power > std::numeric_limits<std::uint64_t>::max() / 5)
            return 0;
        power *= 5;
    }
    return power;
}

// Adds one unit in the last place of a digit string; a carry out of the first digit makes
// "1000..." one longer, which the caller folds into the exponent.
void Increment(Decimal &decimal)
{
    int i = static_cast<int>(decimal.digits.size()) - 1;
    while (i >= 0 && decimal.digits[i] == '9')
        decimal.digits[i--] = '0';
    if (i >= 0) {
        ++decimal.digits[i];
        return;
    }
    decimal.digits.insert(decimal.digits.begin(), '1');
    decimal.digits.pop_back();
    ++decimal.exponent;
}

Decimal RoundToFifteenDigits(double magnitude)
{
    if (!IsExactTie(magnitude))
        return ToChars(magnitude, Digits - 1);
    // The 16 digits are the exact value here: keep 15 and step away from zero.
    Decimal decimal = ToChars(magnitude, Digits);
    decimal.digits.pop_back();
    Increment(decimal);
    return decimal;
}

std::string Fixed(const Decimal &decimal, char separator)
{
    const int count = static_cast<int>(decimal.digits.size());
    const int e = decimal.exponent;
    if (e <= 0)
        return std::string("0") + separator + std::string(-e, '0') + decimal.digits;
    std::string whole = decimal.digits.substr(0, std::min(count, e));
    whole.append(std::max(0, e - count), '0');
    if (count <= e)
        return whole;
    return whole + separator + decimal.digits.substr(e);
}

std::string Scientific(const Decimal &decimal, char separator)
{
    std::string text(1, decimal.digits.front());
    if (decimal.digits.size() > 1)
        text += separator + decimal.digits.substr(1);
    return text + 'E' + std::to_string(decimal.exponent - 1);
}

} // namespace

bool IsExactTie(double magnitude)
{
    // The nearest 16-digit decimal: if magnitude is a tie, it is exactly this one.
    const Decimal sixteen = ToChars(magnitude, Digits);
    if (sixteen.digits.back() != '5')
        return false;
    std::uint64_t whole = 0;
    std::from_chars(sixteen.digits.data(), sixteen.digits.data() + sixteen.digits.size(), whole);
    const int power = sixteen.exponent - static_cast<int>(sixteen.digits.size());

    // whole x 10^power = whole x 5^power x 2^power. whole is odd, so the candidate is a double
    // only if its odd part fits in 53 bits; then ldexp builds it exactly and == decides.
    if (power >= 0) {
        const std::uint64_t five = PowerOfFive(power);
        if (five == 0 || whole > LargestExactInteger / five)
            return false;
        return std::ldexp(static_cast<double>(whole * five), power) == magnitude;
    }
    const std::uint64_t five = PowerOfFive(-power);
    if (five == 0 || whole % five != 0)
        return false;
    const std::uint64_t odd = whole / five;
    return odd <= LargestExactInteger && std::ldexp(static_cast<double>(odd), power) == magnitude;
}

std::string ReferenceNumberText(double value, char separator)
{
    if (value == 0)
        return "0";
    Decimal decimal = RoundToFifteenDigits(std::fabs(value));
    decimal.digits.erase(decimal.digits.find_last_not_of('0') + 1);
    const bool fixed = decimal.exponent >= -3 && decimal.exponent <= 15;
    const std::string text = fixed ? Fixed(decimal, separator) : Scientific(decimal, separator);
    return std::signbit(value) ? "-" + text : text;
}

std::string ToCharsFifteenDigits(double magnitude)
{
    char text[64];
    const auto result = std::to_chars(text, text + sizeof text, magnitude,
                                      std::chars_format::scientific, Digits - 1);
    return std::string(text, result.ptr);
}

std::string PrintfFifteenDigits(double magnitude)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.*e", Digits - 1, magnitude);
    return text;
}
