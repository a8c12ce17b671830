#pragma once
#include <array>
#include <cstdint>
#include <random>
#include <string_view>

// Where the fuzzing of the number text draws its doubles from. Each kind aims at a place where
// a formatter goes wrong: the rounding digit, the carry into a new leading digit, the switch
// between fixed and scientific notation, subnormals, and exact halfway cases.
enum class FuzzKind
{
    AnyBits,       // every finite bit pattern alike: all exponents, both signs
    Subnormal,     // below the smallest normal double
    ExactTie,      // exactly halfway between two 15-digit decimals
    BesideTie,     // one step either side of an exact tie
    DecimalText,   // read from 14- to 17-digit decimal text, often runs of 9s or 0s
    PowerOfTen,    // a few steps either side of 10^k, where the notation and the digit count change
    ShortFraction, // a whole number over a small power of two, such as 2.5 or 0.375
};

struct FuzzShare
{
    std::string_view name;
    FuzzKind kind;
    int count; // of every 100,000 values
};

inline constexpr std::array<FuzzShare, 7> FuzzShares = {{
    {"any bit pattern", FuzzKind::AnyBits, 40000},
    {"subnormal", FuzzKind::Subnormal, 10000},
    {"exact tie", FuzzKind::ExactTie, 15000},
    {"beside a tie", FuzzKind::BesideTie, 10000},
    {"decimal text", FuzzKind::DecimalText, 15000},
    {"power of ten", FuzzKind::PowerOfTen, 5000},
    {"short fraction", FuzzKind::ShortFraction, 5000},
}};

// One value of the kind, either sign, drawn from random.
double FuzzValue(FuzzKind kind, std::mt19937_64 &random);
