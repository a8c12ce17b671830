/*
 * Turns the command line into a WindowArguments, and that in turn into the CoastOptions a coast is
 * read with. One table, built by MakeWindowOptions, tells the reader which options exist and
 * whether they take a value; the role stored at the same index tells ParseWindowArguments what to
 * do with each. Parsing checks only the shape of the line: coast option values stay as text until
 * WindowCoastOptions hands them to ReadCoastOption. The help text walks the same coast table, so
 * the options it lists follow the ones accepted.
 */
#include "WindowArguments.h"

#include "ArgumentReader.h"
#include "CoastOptionTable.h"

#include <algorithm>
#include <array>
#include <optional>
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

// Starts from a fresh result, so a coast file or options gathered before the mistake do not reach
// the caller, only the action and the error line.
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
    // The option and its two-space indent stay on the help's first line only if at least two
    // spaces remain before column 26. "  --version" is 11 characters and gets 15 spaces; an option
    // of 23 characters makes 25, so its help starts on the next line.
    constexpr std::size_t HelpColumn = 26, Width = 88;
    std::string text = "  " + option;
    text += text.size() + 1 < HelpColumn ? std::string(HelpColumn - text.size(), ' ')
                                         : "\n" + std::string(HelpColumn, ' ');
    // Width is counted from the start of the current line, which is not the start of text once the
    // option has pushed its help down.
    std::size_t lineStart = text.rfind('\n') == std::string::npos ? 0 : text.rfind('\n') + 1;
    std::size_t at = 0;
    bool first = true;
    while (at < help.size()) {
        // find gives npos at the last word; the clamp to help.size() makes that word end with the
        // text, and at then steps past the end and stops the loop.
        const std::size_t space = std::min(help.find(' ', at), help.size());
        const std::string word = help.substr(at, space - at);
        // The 1 is the space before the word, so a line may reach exactly 88 characters. Words are
        // not split: one longer than the 62 characters beside the column runs over the width.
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

// What each of the window's options is for.
enum class WindowOptionRole
{
    Help,
    Version,
    Climate,
    Coast,        // one of the coast table's
    WindowSystem, // Qt's own, with its value if it takes one
};

// The window's options as the reader takes them, with each one's role beside it.
struct WindowOptions
{
    // The three vectors run in parallel: the index the reader returns in item->option is used for
    // roles and coastRows as well. Grow them only through Add, or a role would land on the wrong
    // option.
    std::vector<ArgumentOption> table;
    std::vector<WindowOptionRole> roles;
    std::vector<const CoastOptionRow *> coastRows; // for each option of the coast table's

    void Add(ArgumentOption option, WindowOptionRole role, const CoastOptionRow *coast = nullptr)
    {
        table.push_back(std::move(option));
        roles.push_back(role);
        coastRows.push_back(coast);
    }
};

WindowOptions MakeWindowOptions()
{
    using enum WindowOptionRole;
    WindowOptions options;
    options.Add({.name = "help", .takesValue = false, .dashes = OptionDashes::Two}, Help);
    options.Add({.name = "h", .takesValue = false, .dashes = OptionDashes::One}, Help);
    options.Add({.name = "version", .takesValue = false, .dashes = OptionDashes::Two}, Version);
    options.Add({.name = "climate", .takesValue = true, .dashes = OptionDashes::Two}, Climate);
    // The row's address is stored, not a copy, because ParseWindowArguments recognises --coast by
    // comparing it with the address of CoastFileOption().
    for (const CoastOptionRow &row : CoastOptionTable())
        options.Add({.name = std::string(row.name),
                     .takesValue = true,
                     .dashes = OptionDashes::Two,
                     .moreDashes = true},
                    Coast, &row);
    // Qt takes its own with one dash or two.
    for (std::string_view name : WindowSystemValued)
        options.Add({.name = std::string(name), .takesValue = true}, WindowSystem);
    // Flags take no value, so an argument after one, as in "-sync bay.kml", is still read by
    // itself as the coast file.
    for (std::string_view name : WindowSystemFlags)
        options.Add({.name = std::string(name), .takesValue = false}, WindowSystem);
    return options;
}

} // namespace

WindowArguments ParseWindowArguments(const std::vector<std::string> &arguments)
{
    // Built on the first call and kept for later ones, as the table does not depend on the
    // arguments.
    static const WindowOptions options = MakeWindowOptions();
    WindowArguments result;
    // Shared by the plain argument and --coast, so the two together count as two files, even with
    // the same name. An empty coastFile means none has been given yet, which is why both callers
    // turn away empty names first.
    const auto setCoastFile = [&result](const std::string &file) {
        if (!result.coastFile.empty())
            return false;
        result.coastFile = file;
        return true;
    };

    using Kind = ArgumentItem::Kind;
    ArgumentReader reader(options.table, arguments);
    while (const std::optional<ArgumentItem> item = reader.Next()) {
        if (item->kind == Kind::Plain) {
            if (item->value.empty())
                return Bad("swellchart: an empty argument is not a coast file");
            if (!setCoastFile(item->value))
                return Bad("swellchart: more than one coast file given ('" + result.coastFile +
                           "' and '" + item->value + "')");
            continue;
        }
        // Rejected before item->option is used as an index below, since an unknown option has no
        // row in the table.
        if (item->kind == Kind::Unknown || item->kind == Kind::ValueForFlag)
            return Bad("swellchart: unknown option '" + item->argument + "'" + TryHelp());
        const WindowOptionRole role = options.roles[item->option];
        // The window system's value rides along for Qt; Qt says what a missing one means.
        if (role == WindowOptionRole::WindowSystem)
            continue;
        // Comes after the window system's options have been passed over, so only the program's own
        // options are refused for a missing value.
        if (item->kind == Kind::MissingValue)
            return Bad("swellchart: option '" + item->spelled + "' needs a value" + TryHelp());

        // Returns at once, so arguments after --help are not looked at, while a mistake before it
        // is still reported: "--help --nonsense" shows the help, "--nonsense --help" the error.
        if (role == WindowOptionRole::Help) {
            result.action = WindowArguments::Action::ShowHelp;
            return result;
        }
        if (role == WindowOptionRole::Version) {
            result.action = WindowArguments::Action::ShowVersion;
            return result;
        }
        if (role == WindowOptionRole::Climate) {
            // A later --climate replaces an earlier one, unlike a second coast file, which is an
            // error.
            result.climateFile = item->value;
            if (result.climateFile.empty())
                return Bad("swellchart: option '--climate' needs a file name");
            continue;
        }
        if (options.coastRows[item->option] == &CoastFileOption()) {
            if (item->value.empty())
                return Bad("swellchart: option '--coast' needs a file name");
            if (!setCoastFile(item->value))
                return Bad("swellchart: more than one coast file given ('" + result.coastFile +
                           "' and '" + item->value + "')");
        } else {
            // Kept in the order given and as spelled, since WindowCoastOptions applies them in
            // that order and passes the spelling on to ReadCoastOption.
            result.coastOptions.emplace_back(item->spelled, item->value);
        }
    }

    // Checked only after the loop because the file may follow its options on the line. The message
    // names the first such option.
    if (result.coastFile.empty() && !result.coastOptions.empty())
        return Bad("swellchart: option '" + result.coastOptions.front().first +
                   "' needs a coast file to read");
    if (result.coastFile.empty() && !result.climateFile.empty())
        return Bad("swellchart: option '--climate' needs a coast file to read");
    // The action is still OpenWindow here, its default; an empty coastFile then means the window
    // opens without a file.
    return result;
}

bool WindowCoastOptions(const WindowArguments &arguments, CoastOptions &coast, std::string &error)
{
    // Clears whatever the caller's object held, so options not given take their defaults. The
    // first bad value ends the loop with coast partly filled, so it is for use only when this
    // returns true.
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
    // The --coast row gets its own wording here, picked out by address as in the parser; the other
    // rows describe themselves.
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
    // Joined by the compiler as adjacent string literals, so SWELL_VERSION has to be defined as a
    // quoted string.
    return "swellchart " SWELL_VERSION "\n";
}
