#pragma once
#include "CommandLine.h"
#include "NumberReading.h"

#include <QString>

#include <string>
#include <string_view>

// An option whose value is a number in range. In help, "{range}" stands for the range ("0 to 30");
// the default, target's value now, is added at the end.
CliOption NumberOption(QString name, QString valueName, std::string help, NumberRange range,
                       double &target);

// The same for a whole number, such as a slider's position: a value with a fraction is refused.
// In help, "{range}" reads "a whole number from 180 to 300".
CliOption WholeNumberOption(QString name, QString valueName, std::string help, NumberRange range,
                            int &target);
