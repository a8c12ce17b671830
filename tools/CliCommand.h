#pragma once
#include <QStringList>

#include <algorithm>
#include <ostream>
#include <string>
#include <string_view>

inline constexpr int ExitOk = 0;
inline constexpr int ExitFailed = 1;
inline constexpr int ExitBadUsage = 2;

// A subcommand of swellchart-cli. run gets the arguments that follow the subcommand's name,
// writes its result to out and any complaint to err, and returns the exit status.
struct CliCommand
{
    std::string_view name;
    std::string_view summary;
    int (*run)(const QStringList &arguments, std::ostream &out, std::ostream &err);
};

// An error message kept to one line, whatever control characters the user's arguments held.
inline std::string OneLine(std::string message)
{
    std::ranges::replace_if(
        message, [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7f; }, '?');
    return message;
}
