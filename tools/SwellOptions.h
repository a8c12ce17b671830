#pragma once
#include "CommandLine.h"
#include "NumberReading.h"

#include <string>

// The swell's --direction and --height, made here once for every command that takes them: their
// names, value words and help lines. Each command gives its range, its help's wording, in which
// "{range}" stands for the range, and the member of its options that holds the value, whose value
// before reading is the default the help gives. An int member takes only whole numbers, as a slider
// does.

// Any compass direction, where a swell comes from.
inline constexpr NumberRange AnyCompassDirection{0, 360};
// Heights at sea well beyond the window's slider.
inline constexpr NumberRange SeaHeights{0, 1000};

// The height's help in every command that takes it.
inline constexpr const char *HeightHelp = "wave height at sea, {range}";

CliOption DirectionOption(NumberRange range, std::string help, double &direction);
CliOption DirectionOption(NumberRange range, std::string help, int &direction);

CliOption HeightOption(NumberRange range, std::string help, double &height);
CliOption HeightOption(NumberRange range, std::string help, int &height);
