#include "TApplication.h"
#include "Unit1.h"
#include "WindowArguments.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// Help, the version and a mistyped option are answered before the window system starts, so they
// work without a display and cost no start of Qt.
int AnswerWithoutWindow(const WindowArguments &arguments)
{
    switch (arguments.action) {
    case WindowArguments::Action::ShowHelp:
        std::fputs(WindowHelpText().c_str(), stdout);
        return EXIT_SUCCESS;
    case WindowArguments::Action::ShowVersion:
        std::fputs(WindowVersionText().c_str(), stdout);
        return EXIT_SUCCESS;
    case WindowArguments::Action::BadUsage:
        std::fprintf(stderr, "%s\n", arguments.error.c_str());
        return 2;
    case WindowArguments::Action::OpenWindow:
        break;
    }
    return -1;
}

} // namespace

int main(int argc, char *argv[])
{
    const WindowArguments arguments =
        ParseWindowArguments(std::vector<std::string>(argv + std::min(argc, 1), argv + argc));
    if (const int status = AnswerWithoutWindow(arguments); status >= 0)
        return status;
    if (!arguments.coastFile.empty()) {
        CoastOptions coast;
        std::string error;
        if (!WindowCoastOptions(arguments, coast, error)) {
            std::fprintf(stderr, "%s\n", error.c_str());
            return 2;
        }
        CoastToOpenAtStart = coast;
        if (!arguments.climateFile.empty())
            ClimateToOpenAtStart = arguments.climateFile;
    }

    try {
        Application->Initialize(argc, argv);
        Application->CreateForm(Form1);
        Application->Run();
    } catch (const std::exception &error) {
        // The box tells the user; the status tells a script or a launcher that the start failed.
        Application->ShowException(error);
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
