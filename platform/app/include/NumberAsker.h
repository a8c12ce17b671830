#pragma once
#include <functional>
#include <optional>
#include <string>

// What to ask the user for: one number in a range, shown to so many decimals.
struct NumberQuestion
{
    std::string title;
    std::string label;
    double value = 0;
    double lowest = 0;
    double highest = 0;
    int decimals = 2;
};

using NumberAsker = std::function<std::optional<double>(const NumberQuestion &question)>;

// Asks the user for the number in a small modal dialog over the main window, starting from the
// value; nothing when the user cancels.
std::optional<double> AskForNumber(const NumberQuestion &question);

// Tests put in an asker that does not block; an empty one restores the dialog.
void SetNumberAsker(NumberAsker asker);
