// FloatToStr against the independent conversion of tests/numbertext over a million seeded random
// doubles (ten times the share of each kind that the test draws), with the time each takes.
// `bench_numbertext_fuzz [SEED]`; exits 1 on any mismatch.
#include "NumberText.h"
#include "NumberTextFuzzReference.h"
#include "NumberTextFuzzValues.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr int Rounds = 10;

double SecondsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

} // namespace

int main(int argc, char *argv[])
{
    // Without an argument the seed is fixed, so plain runs repeat the same values; text that does
    // not start with a number parses as seed 0.
    const std::uint64_t seed = argc > 1 ? std::strtoull(argv[1], nullptr, 10) : 20240611;
    std::mt19937_64 random(seed);

    std::vector<double> values;
    std::vector<char> separators;
    for (int round = 0; round < Rounds; ++round) {
        for (const FuzzShare &share : FuzzShares) {
            for (int i = 0; i < share.count; ++i) {
                // The value and its separator come from one generator, so the order of these two
                // draws decides which values a seed gives.
                values.push_back(FuzzValue(share.kind, random));
                separators.push_back(random() & 1 ? ',' : '.');
            }
        }
    }

    // The strings are kept in slots made beforehand and compared later, so the first timing holds
    // no comparison or vector growth.
    std::vector<std::string> seen(values.size());
    auto start = std::chrono::steady_clock::now();
    for (std::size_t i = 0; i < values.size(); ++i)
        seen[i] = FloatToStr(values[i], separators[i]);
    const double programSeconds = SecondsSince(start);

    long mismatches = 0;
    long ties = 0;
    long roundingDisagreements = 0;
    start = std::chrono::steady_clock::now();
    for (std::size_t i = 0; i < values.size(); ++i) {
        const std::string expected = ReferenceNumberText(values[i], separators[i]);
        // The count goes up only when the strings differ, and goes on past the ten that are
        // printed; %a shows the exact double in hexadecimal.
        if (seen[i] != expected && ++mismatches <= 10)
            std::printf("mismatch %a: '%s', expected '%s'\n", values[i], seen[i].c_str(),
                        expected.c_str());
    }
    const double referenceSeconds = SecondsSince(start);

    // A pass of its own, outside both timings: it checks that the two fifteen-digit roundings
    // agree with each other, whatever FloatToStr gave. The sign is dropped first.
    for (const double value : values) {
        const double magnitude = std::fabs(value);
        ties += IsExactTie(magnitude);
        if (ToCharsFifteenDigits(magnitude) != PrintfFifteenDigits(magnitude) &&
            ++roundingDisagreements <= 10)
            std::printf("to_chars and printf round %a differently\n", value);
    }

    const double count = static_cast<double>(values.size());
    std::printf("seed %llu: %zu values, %ld exact ties, %ld mismatches, %ld to_chars/printf "
                "disagreements\n",
                static_cast<unsigned long long>(seed), values.size(), ties, mismatches,
                roundingDisagreements);
    // Seconds over the count, in millionths: 0.5 s for 1,000,000 values prints as 0.500 us.
    std::printf("FloatToStr %.3f us a value, reference %.3f us a value\n",
                programSeconds / count * 1e6, referenceSeconds / count * 1e6);
    // Ties are only reported, while a disagreement between the two roundings fails the run even
    // with no mismatch.
    return mismatches == 0 && roundingDisagreements == 0 ? 0 : 1;
}
