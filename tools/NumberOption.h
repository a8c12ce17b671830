#pragma once
#include <QCommandLineOption>
#include <QCommandLineParser>

#include <string>

// Reads a number option that the parser has seen, from lowest to highest, both included. An
// option not given leaves value alone. Returns false, with one line naming the option in error,
// when the option is given more than once or its text is not such a number.
bool ReadNumberOption(const QCommandLineParser &parser, const QCommandLineOption &option,
                      double lowest, double highest, double &value, std::string &error);
