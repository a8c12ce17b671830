/*
 * Turns program arguments into a show state; the last recognised one wins.
 */
#include "ShowState.h"

ShowState ShowStateFromArguments(const std::vector<std::string> &arguments)
{
    ShowState state = ShowState::Normal;
    for (std::string argument : arguments) {
        // Two leading dashes become one, so --iconic matches just as -iconic does.
        if (argument.starts_with("--"))
            argument.erase(0, 1);
        if (argument == "-maximized")
            state = ShowState::Maximized;
        else if (argument == "-iconic" || argument == "-minimized")
            state = ShowState::Minimized;
    }
    return state;
}
