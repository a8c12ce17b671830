#include "NumberText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string_view>
#include <utility>

char DecimalSeparator = '.';

namespace {

constexpr int SignificantDigits = 15;

// The decimal exponents e, for a value written 0.ddd x 10^e, that are shown in fixed notation.
constexpr int LowestFixedExponent = -3;
constexpr int HighestFixedExponent = 15;

// Enough digits to hold the exact decimal expansion of any double (at most 767 significant
// digits), so the rounding below sees the true digits rather than an already rounded text.
constexpr int ExactDigits = 800;

// A value written 0.ddd x 10^exponent with no trailing zeros in digits.
struct DecimalDigits
{
    std::string digits;
    int exponent = 0;
};

// Rounds a positive finite value to 15 significant digits, half away from zero.
DecimalDigits RoundToSignificantDigits(double magnitude)
{
    char text[ExactDigits + 32];
    const auto result = std::to_chars(text, text + sizeof text, magnitude,
                                      std::chars_format::scientific, ExactDigits);
    const std::string_view exact(text, result.ptr);

    // exact is "d.ddd...e[+-]xx": one leading digit, the rest after the point.
    const std::size_t exponentAt = exact.find('e');
    int scientificExponent = 0;
    std::from_chars(exact.data() + exponentAt + 1 + (exact[exponentAt + 1] == '+'),
                    exact.data() + exact.size(), scientificExponent);

    std::string digits;
    digits += exact[0];
    digits += exact.substr(2, SignificantDigits - 1);
    const bool roundUp = exact[SignificantDigits + 1] >= '5';

    DecimalDigits rounded{std::move(digits), scientificExponent + 1};
    if (roundUp) {
        int i = SignificantDigits - 1;
        while (i >= 0 && rounded.digits[i] == '9')
            rounded.digits[i--] = '0';
        if (i >= 0) {
            ++rounded.digits[i];
        } else {
            // 999...9 carried into a new leading digit.
            rounded.digits.insert(rounded.digits.begin(), '1');
            rounded.digits.pop_back();
            ++rounded.exponent;
        }
    }

    const std::size_t lastNonZero = rounded.digits.find_last_not_of('0');
    rounded.digits.erase(lastNonZero + 1);
    return rounded;
}

std::string FixedText(const DecimalDigits &number, char decimalSeparator)
{
    const int count = static_cast<int>(number.digits.size());
    std::string text;
    if (number.exponent > 0) {
        if (count <= number.exponent) {
            text = number.digits + std::string(number.exponent - count, '0');
        } else {
            text = number.digits.substr(0, number.exponent);
            text += decimalSeparator;
            text += number.digits.substr(number.exponent);
        }
    } else {
        text = "0";
        text += decimalSeparator;
        text += std::string(-number.exponent, '0');
        text += number.digits;
    }
    return text;
}

std::string ScientificText(const DecimalDigits &number, char decimalSeparator)
{
    std::string text(1, number.digits[0]);
    if (number.digits.size() > 1) {
        text += decimalSeparator;
        text += number.digits.substr(1);
    }
    text += 'E';
    text += std::to_string(number.exponent - 1);
    return text;
}

} // namespace

std::string FloatToStr(double value, char decimalSeparator)
{
    if (std::isnan(value))
        return "NAN";
    if (std::isinf(value))
        return value < 0 ? "-INF" : "INF";
    // Both zeros, so a height of negative zero reads the same as zero.
    if (value == 0)
        return "0";

    const DecimalDigits number = RoundToSignificantDigits(std::fabs(value));
    const bool fixed =
        number.exponent >= LowestFixedExponent && number.exponent <= HighestFixedExponent;
    const std::string text =
        fixed ? FixedText(number, decimalSeparator) : ScientificText(number, decimalSeparator);
    return value < 0 ? "-" + text : text;
}

std::string FloatToStr(double value)
{
    return FloatToStr(value, DecimalSeparator);
}

std::string FixedText(double value, int decimals)
{
    char text[400]; // the widest double in fixed notation, with room for its decimals
    const auto written =
        std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, decimals);
    std::string shown(text, written.ptr);
    std::replace(shown.begin(), shown.end(), '.', DecimalSeparator);
    return shown;
}
