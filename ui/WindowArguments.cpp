#include "WindowArguments.h"

#include "CoastOptionTable.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace {

// The options the window system reads itself (Qt's, the X platform's, and the show requests the
// application object honours), spelt without their leading dash. Qt takes them with one dash or
// two, and the valued ones with their value as the next argument or after '='.
constexpr std::array<std::string_view, 19> WindowSystemValued = {
    "platform",        "platformpluginpath",
    "platformtheme",   "plugin",
    "qwindowgeometry", "qwindowicon",
    "qwindowtitle",    "session",
    "display",         "geometry",
    "style",           "stylesheet",
    "qmljsdebugger",   "name",
    "title",           "icon",
    "visual",          "dialogs",
    "fontengine"};
constexpr std::array<std::string_view, 8> WindowSystemFlags = {
    "reverse", "widgetcount", "nograb", "dograb", "sync", "maximized", "iconic", "minimized"};

bool Contains(const auto &list, std::string_view name)
{
    return std::find(list.begin(), list.end(), name) != list.end();
}

// The option's name without its dashes, and without any "=value".
std::string_view BareName(std::string_view argument)
{
    argument.remove_prefix(argument.starts_with("--") ? 2 : 1);
    return argument.substr(0, argument.find('='));
}

WindowArguments Bad(std::string line)
{
    WindowArguments result;
    result.action = WindowArguments::Action::BadUsage;
    result.error = std::move(line);
    return result;
}

std::string TryHelp()
{
    return " (try 'swellchart --help')";
}

// "  --fetch KM   how far ...": the help broken into lines that fit 88 columns, under a column
// wide enough for the longest option.
std::string HelpLine(const std::string &option, const std::string &help)
{
    constexpr std::size_t HelpColumn = 26, Width = 88;
    std::string text = "  " + option;
    text += text.size() + 1 < HelpColumn ? std::string(HelpColumn - text.size(), ' ')
                                         : "\n" + std::string(HelpColumn, ' ');
    std::size_t lineStart = text.rfind('\n') == std::string::npos ? 0 : text.rfind('\n') + 1;
    std::size_t at = 0;
    bool first = true;
    while (at < help.size()) {
        const std::size_t space = std::min(help.find(' ', at), help.size());
        const std::string word = help.substr(at, space - at);
        if (!first && text.size() - lineStart + 1 + word.size() > Width) {
            text += "\n";
            lineStart = text.size();
            text += std::string(HelpColumn, ' ');
        } else if (!first) {
            text += ' ';
        }
        text += word;
        first = false;
        at = space + 1;
    }
    return text + "\n";
}

} // namespace

WindowArguments ParseWindowArguments(const std::vector<std::string> &arguments)
{
    WindowArguments result;
    bool optionsEnded = false;
    const auto setCoastFile = [&result](const std::string &file) {
        if (!result.coastFile.empty())
            return false;
        result.coastFile = file;
        return true;
    };

    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string &argument = arguments[i];
        const bool isOption = !optionsEnded && argument.size() > 1 && argument.front() == '-';
        if (!isOption) {
            if (argument.empty())
                return Bad("swellchart: an empty argument is not a coast file");
            if (!setCoastFile(argument))
                return Bad("swellchart: more than one coast file given ('" + result.coastFile +
                           "' and '" + argument + "')");
            continue;
        }
        if (argument == "--") {
            optionsEnded = true;
            continue;
        }
        if (argument == "--help" || argument == "-h") {
            result.action = WindowArguments::Action::ShowHelp;
            return result;
        }
        if (argument == "--version") {
            result.action = WindowArguments::Action::ShowVersion;
            return result;
        }

        const std::size_t equals = argument.find('=');
        const std::string name = argument.substr(0, equals);
        if (name == "--climate") {
            if (equals != std::string::npos)
                result.climateFile = argument.substr(equals + 1);
            else if (i + 1 < arguments.size())
                result.climateFile = arguments[++i];
            else
                return Bad("swellchart: option '--climate' needs a value" + TryHelp());
            if (result.climateFile.empty())
                return Bad("swellchart: option '--climate' needs a file name");
            continue;
        }
        const CoastOptionRow *coastOption =
            name.starts_with("--") ? FindCoastOption(name) : nullptr;
        if (coastOption) {
            std::string value;
            if (equals != std::string::npos)
                value = argument.substr(equals + 1);
            else if (i + 1 < arguments.size())
                value = arguments[++i];
            else
                return Bad("swellchart: option '" + name + "' needs a value" + TryHelp());
            if (coastOption == &CoastFileOption()) {
                if (value.empty())
                    return Bad("swellchart: option '--coast' needs a file name");
                if (!setCoastFile(value))
                    return Bad("swellchart: more than one coast file given ('" + result.coastFile +
                               "' and '" + value + "')");
            } else {
                result.coastOptions.emplace_back(name, value);
            }
            continue;
        }

        const std::string_view bare = BareName(argument);
        if (Contains(WindowSystemValued, bare)) {
            // The value rides along for Qt; with '=' it is already in the argument.
            if (equals == std::string::npos && i + 1 < arguments.size())
                ++i;
            continue;
        }
        if (Contains(WindowSystemFlags, bare) && equals == std::string::npos)
            continue;
        return Bad("swellchart: unknown option '" + argument + "'" + TryHelp());
    }

    if (result.coastFile.empty() && !result.coastOptions.empty())
        return Bad("swellchart: option '" + result.coastOptions.front().first +
                   "' needs a coast file to read");
    if (result.coastFile.empty() && !result.climateFile.empty())
        return Bad("swellchart: option '--climate' needs a coast file to read");
    return result;
}

bool WindowCoastOptions(const WindowArguments &arguments, CoastOptions &coast, std::string &error)
{
    coast = {};
    coast.read.path = arguments.coastFile;
    for (const auto &[name, value] : arguments.coastOptions) {
        std::string reason;
        if (!ReadCoastOption(name, value, coast, reason)) {
            error = "swellchart: " + reason;
            return false;
        }
    }
    return true;
}

std::string WindowHelpText()
{
    std::string text =
        "Usage: swellchart [options] [FILE]\n"
        "\n"
        "Shows how an ocean swell spreads along a coast: drag the swell direction and the sea\n"
        "height, and watch the water's edge take the colour of the wave height reaching it.\n"
        "Without FILE the window shows its built-in coast; with one, the coastline in that\n"
        "GIS file (GeoJSON, Shapefile, GeoPackage, KML, ... in any coordinate system). In the\n"
        "window, Ctrl+O opens another, and so does a file dropped on it.\n"
        "\n"
        "With a coast open, a wave climate (an NDBC buoy record or a climate table) opened with\n"
        "--climate, Ctrl+Shift+O or a drop colours each beach by how often it works (the\n"
        "exposure view, Ctrl+E to switch) and plays the buoy's records on a time slider.\n"
        "\n"
        "Options:\n";
    for (const CoastOptionRow &row : CoastOptionTable()) {
        const std::string help = &row == &CoastFileOption()
                                     ? std::string("the coastline file to open (the same as FILE)")
                                     : row.HelpLine();
        text += HelpLine(row.Dashed() + " " + std::string(row.valueWord), help);
    }
    text += HelpLine("--climate FILE",
                     "a wave climate to open over the coast: a buoy record or a climate table");
    text += HelpLine("-h, --help", "print this help and exit");
    text += HelpLine("--version", "print the version and exit");
    return text +
           "\n"
           "The window system's own options (-platform, -display, -style, -maximized, -iconic,\n"
           "...) are honoured as in every Qt program.\n";
}

std::string WindowVersionText()
{
    return "swellchart " SWELL_VERSION "\n";
}
