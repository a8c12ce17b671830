#pragma once
#include <QCommandLineOption>
#include <QCommandLineParser>

#include <string>

// Reads a number option that the parser has seen, from lowest to highest, both included. An
// option not given leaves value alone. Returns false, with one line naming the option in error,
// when the option is given more than once or its text is not such a number.
bool ReadNumberOption(const QCommandLineParser &parser, const QCommandLineOption &option,
                      double lowest, double highest, double &value, std::string &error);

// The same for a whole number, such as a slider's position: a value with a fraction is an error.
bool ReadWholeNumberOption(const QCommandLineParser &parser, const QCommandLineOption &option,
                           int lowest, int highest, int &value, std::string &error);
