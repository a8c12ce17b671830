/*
 * Turns the output of a 64-bit random engine into finite doubles of a chosen kind. FuzzValue
 * dispatches to one generator; the bit-level ones take the sign from the drawn bits, while the
 * others build a positive magnitude and leave the sign to WithRandomSign. The caller's engine is
 * the only state, so a seed replays a run only while the number and order of draws stay the same.
 */
#include "NumberTextFuzzValues.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace {

constexpr std::uint64_t SignBit = std::uint64_t{1} << 63;
constexpr std::uint64_t ExponentBits = std::uint64_t{0x7ff} << 52;
constexpr std::uint64_t FractionBits = (std::uint64_t{1} << 52) - 1;
constexpr std::uint64_t LargestExactInteger = std::uint64_t{1} << 53;
constexpr std::uint64_t SixteenDigitsLow = 1'000'000'000'000'000;
constexpr std::uint64_t SixteenDigitsHigh = 9'999'999'999'999'999;

// Both ends are included, and low must not exceed high. How the distribution maps engine output is
// up to the standard library, so another library may give other values for the same seed.
std::uint64_t Between(std::mt19937_64 &random, std::uint64_t low, std::uint64_t high)
{
    return std::uniform_int_distribution<std::uint64_t>(low, high)(random);
}

double WithRandomSign(double magnitude, std::mt19937_64 &random)
{
    return random() & 1 ? -magnitude : magnitude;
}

double AnyBits(std::mt19937_64 &random)
{
    for (;;) {
        const std::uint64_t bits = random();
        // An exponent field of all ones means infinity or NaN, so those patterns are drawn again.
        if ((bits & ExponentBits) != ExponentBits)
            return std::bit_cast<double>(bits);
    }
}

double Subnormal(std::mt19937_64 &random)
{
    // A random fraction, and sometimes a short one, so both ends of the range come up.
    std::uint64_t fraction = random() & FractionBits;
    // A shift of 51 leaves a single bit, which is 0 half the time; zero is not subnormal, so it
    // becomes the smallest one.
    fraction >>= Between(random, 0, 51);
    if (fraction == 0)
        fraction = 1;
    return std::bit_cast<double>(fraction | (random() & SignBit));
}

// An odd whole number M and a power n with M x 5^n a 16-digit number ending in 5: then M / 2^n
// is a double whose exact decimal expansion is those 16 digits, halfway between two 15-digit
// decimals. n = -1 stands for ten times a 16-digit number ending in 5 (5N x 2 fits in 53 bits
// while N < 1.8e15).
double ExactTieMagnitude(std::mt19937_64 &random)
{
    // n runs from -1 to 22. It stops there because 5^23 is about 1.19e16, already 17 digits.
    const int n = static_cast<int>(Between(random, 0, 23)) - 1;
    if (n < 0)
        return static_cast<double>(Between(random, 100'000'000'000'000, 179'999'999'999'999) * 10 +
                                   5) *
               10;
    if (n == 0)
        return static_cast<double>(Between(random, 100'000'000'000'000, 900'719'925'474'098) * 10 +
                                   5);
    std::uint64_t five = 1;
    for (int i = 0; i < n; ++i)
        five *= 5;
    // Rounded up, so that low x 5^n has 16 digits. For n = 22, 5^n is 2384185791015625, which
    // gives low = 1 and high = 4.
    const std::uint64_t low = (SixteenDigitsLow + five - 1) / five;
    const std::uint64_t high = std::min(SixteenDigitsHigh / five, LargestExactInteger);
    // Setting the low bit can step past an even high: with high = 4, a draw of 4 becomes 5 and is
    // brought back to 3.
    std::uint64_t odd = Between(random, low, high) | 1;
    if (odd > high)
        odd -= 2;
    return std::ldexp(static_cast<double>(odd), -n);
}

double DecimalText(std::mt19937_64 &random)
{
    const int count = static_cast<int>(Between(random, 14, 17));
    std::string text;
    for (int i = 0; i < count; ++i) {
        // Half the digits are forced to 9 or 0, which makes long carries and trailing zeros
        // common.
        switch (random() % 4) {
        case 0:
            text += '9';
            break;
        case 1:
            text += '0';
            break;
        default:
            text += static_cast<char>('0' + random() % 10);
        }
    }
    if (text.front() == '0')
        text.front() = '1';
    // The exponent runs from -340 to 300, past both ends of the double range once the digits are
    // counted in.
    text += 'e' + std::to_string(static_cast<int>(Between(random, 0, 640)) - 340);
    double value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    // Below the smallest subnormal or above the largest double: try again smaller.
    if (result.ec != std::errc())
        return DecimalText(random);
    return value;
}

double PowerOfTen(std::mt19937_64 &random)
{
    const int k = static_cast<int>(Between(random, 0, 40)) - 20;
    double value = std::pow(10.0, k);
    const int steps = static_cast<int>(Between(random, 0, 8)) - 4;
    for (int i = 0; i < std::abs(steps); ++i)
        value = std::nextafter(value, steps < 0 ? 0.0 : std::numeric_limits<double>::infinity());
    return value;
}

double ShortFraction(std::mt19937_64 &random)
{
    const auto whole = static_cast<double>(Between(random, 1, 1'000'000));
    return std::ldexp(whole, -static_cast<int>(Between(random, 0, 30)));
}

} // namespace

double FuzzValue(FuzzKind kind, std::mt19937_64 &random)
{
    switch (kind) {
    case FuzzKind::AnyBits:
        return AnyBits(random);
    case FuzzKind::Subnormal:
        return Subnormal(random);
    case FuzzKind::ExactTie:
        return WithRandomSign(ExactTieMagnitude(random), random);
    case FuzzKind::BesideTie: {
        const double tie = ExactTieMagnitude(random);
        const double side = random() & 1 ? 0.0 : std::numeric_limits<double>::infinity();
        return WithRandomSign(std::nextafter(tie, side), random);
    }
    case FuzzKind::DecimalText:
        return WithRandomSign(DecimalText(random), random);
    case FuzzKind::PowerOfTen:
        return WithRandomSign(PowerOfTen(random), random);
    case FuzzKind::ShortFraction:
        return WithRandomSign(ShortFraction(random), random);
    }
    // Reached only when kind holds a number outside the enum, as a cast from int can produce.
    return 0;
}
