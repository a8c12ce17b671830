// Malformed command lines given to the real swellchart-cli: each is refused with exit status 2,
// exactly one line on standard error naming the argument at fault, nothing on standard output,
// and no file left behind where one was asked for. Every subcommand adds its rows to the same
// tables.
#include "CliProcess.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <thread>

namespace {

// Stands for the test's own temporary folder in the rows' arguments.
const QString Folder = QStringLiteral("{dir}");

// The arguments are taken by value so that the placeholder is filled in on a copy. This has to
// wait until the test runs, because the rows are built before any temporary folder exists. Both
// the refusal tests and the acceptance tests start the program through here.
CliRun Run(QStringList arguments, const QString &folder)
{
    // Replaces the placeholder wherever it occurs inside an argument, not only where it is the
    // whole of one: "{dir}/heat.png" becomes the folder's path followed by "/heat.png". Arguments
    // without it pass through unchanged.
    arguments.replaceInStrings(Folder, folder);
    return RunCli(arguments, folder);
}

// Adds one row to the table being built, so the three columns must already exist, in this order
// and with these types. The test looks for `named` anywhere in standard error, which lets a row
// give an option, a quoted value or a whole line. `leftFile` is a name relative to the temporary
// folder and must not contain the placeholder, which is filled in only in the arguments; left
// empty, it asks for no check of its own.
void Refused(const QByteArray &name, const QStringList &arguments, const QString &named,
             const QString &leftFile = QString())
{
    QTest::newRow(name.constData()) << arguments << named << leftFile;
}

// Goes through the ways a number can be malformed on the simplest command, which needs no coast:
// no value, bad syntax, out of range, repeated. After those come faults of the command line
// itself. Names expected in quotes, such as 'wind', pin how the message cites what was typed; a
// bare --height only asks that the option be mentioned.
void TableRefusals()
{
    const QString table = QStringLiteral("table");
    Refused("table: height without value", {table, "--height"}, "--height");
    Refused("table: direction without value", {table, "--height", "3", "--direction"},
            "--direction");
    // An empty value after "=" is a different case from the rows above, where the list simply ends
    // and there is no value at all.
    Refused("table: empty height after =", {table, "--height="}, "--height");
    Refused("table: empty direction", {table, "--direction", ""}, "--direction");
    Refused("table: word", {table, "--height", "deep"}, "--height");
    Refused("table: trailing letter", {table, "--height", "5x"}, "--height");
    Refused("table: leading space", {table, "--height", " 5"}, "--height");
    Refused("table: plus sign", {table, "--direction", "+270"}, "--direction");
    Refused("table: hexadecimal", {table, "--height", "0x10"}, "--height");
    Refused("table: infinity", {table, "--height", "inf"}, "--height");
    Refused("table: not a number", {table, "--direction", "nan"}, "--direction");
    Refused("table: decimal comma", {table, "--direction", "1,5"}, "--direction");
    // U+0663 counts as a digit in Unicode, so a reader that asked only whether a character is a
    // digit would take it for 3.
    Refused("table: Arabic-Indic digit", {table, "--direction", QString::fromUtf8("٣")},
            "--direction");
    Refused("table: negative height", {table, "--height", "-1"}, "--height");
    // Doubles near 1000 lie about 1.1e-13 apart, so this text does not round to 1000 and is truly
    // above the limit. It would pass if the value were rounded before the comparison.
    Refused("table: height just above 1000", {table, "--height", "1000.0000000001"}, "--height");
    Refused("table: direction below 0", {table, "--direction", "-0.5"}, "--direction");
    Refused("table: direction above 360", {table, "--direction", "360.5"}, "--direction");
    // 1e999 is beyond the largest double, about 1.8e308. It must be refused, not clamped to the
    // end of the range.
    Refused("table: overflow", {table, "--height", "1e999"}, "--height");
    Refused("table: negative overflow", {table, "--direction", "-1e999"}, "--direction");
    // 1e-999 alone is accepted as zero, so the underflow must not hide the letter that follows it.
    Refused("table: tiny with a tail", {table, "--height", "1e-999x"}, "--height");
    Refused("table: height twice", {table, "--height", "5", "--height", "6"}, "--height");
    // Repetition counts across both spellings of an option, and also when the two values agree.
    Refused("table: direction twice, = and space", {table, "--direction=270", "--direction", "270"},
            "--direction");
    Refused("table: unknown option", {table, "--wind", "5"}, "'wind'");
    Refused("table: unknown short option", {table, "-x"}, "'x'");
    // A line break in what was typed is shown as "?", since the message must stay on one line; the
    // test counts the line breaks in standard error.
    Refused("table: line break in an option", {table, "--wi\nnd"}, "'wi?nd'");
    Refused("table: line break in a value", {table, "--height", "5\n6"}, "'5?6'");
    Refused("table: stray word", {table, "extra"}, "'extra'");
    Refused("table: second value", {table, "--height", "5", "6"}, "'6'");
    // After "--" everything is a plain word, and the command takes none, so even a valid number is
    // refused.
    Refused("table: word after --", {table, "--", "5"}, "'5'");
    Refused("table: value for help", {table, "--help=1"}, "'--help'");
    Refused("table: size without a coast", {table, "--size", "1280x800"}, "--size");
    Refused("table: view without a coast", {table, "--view", "0,0,1,1"}, "--view");
    Refused("table: view of no area", {table, "--view", "0,0,0,1"}, "--view");
}

// Rows that give an output file put it ahead of the bad argument, so they fail if the file is
// created before the whole command line has been checked. The height ends at 30 here, not at 1000
// as for the table.
void SweepRefusals()
{
    const QString sweep = QStringLiteral("sweep");
    const QString png = Folder + "/heat.png";
    Refused("sweep: height without value", {sweep, "--height"}, "--height");
    Refused("sweep: output without value", {sweep, "--output"}, "--output");
    Refused("sweep: word", {sweep, "--height", "deep"}, "--height");
    Refused("sweep: height above the slider", {sweep, "--height", "31"}, "--height");
    Refused("sweep: negative height", {sweep, "--height", "-1"}, "--height");
    Refused("sweep: unknown option", {sweep, "--direction", "270"}, "'direction'");
    Refused("sweep: stray word", {sweep, "extra"}, "'extra'");
    Refused("sweep: bad height, no file left", {sweep, "--output", png, "--height", "31"},
            "--height", "heat.png");
    Refused("sweep: unknown option, no file left", {sweep, "--output", png, "--wind", "5"},
            "'wind'", "heat.png");
    Refused("sweep: stray word, no file left", {sweep, "--output", png, "extra"}, "'extra'",
            "heat.png");
    // Only the first file is named for the check; the second would be caught by the test's last
    // step, which wants the whole folder empty.
    Refused("sweep: output twice, no file left",
            {sweep, "--output", png, "--output", Folder + "/other.png"}, "--output", "heat.png");
}

// Unlike the table, this command needs an output and takes only whole numbers within narrower
// ranges: 180 to 300 for the direction and 0 to 30 for the height. Nearly all rows give a usable
// output path, so that the other argument is the one at fault and the file's absence can be
// checked.
void RenderRefusals()
{
    const QString render = QStringLiteral("render");
    const QString png = Folder + "/window.png";
    Refused("render: no output", {render, "--direction", "270"}, "--output");
    Refused("render: output without value", {render, "--output"}, "--output");
    Refused("render: empty output", {render, "--output", ""}, "--output");
    Refused("render: output twice", {render, "--output", png, "--output", Folder + "/other.png"},
            "--output", "window.png");
    Refused("render: direction without value", {render, "--output", png, "--direction"},
            "--direction", "window.png");
    // 179 and, in the next row, 301 lie one step outside the range 180 to 300, so a limit moved by
    // one or made exclusive on the wrong side shows up here.
    Refused("render: direction below the slider", {render, "--output", png, "--direction", "179"},
            "--direction", "window.png");
    Refused("render: direction above the slider", {render, "--output", png, "--direction", "301"},
            "--direction", "window.png");
    Refused("render: direction as the table allows", {render, "--output", png, "--direction", "0"},
            "--direction", "window.png");
    Refused("render: direction with a fraction", {render, "--output", png, "--direction", "270.5"},
            "--direction", "window.png");
    Refused("render: direction a word", {render, "--output", png, "--direction", "west"},
            "--direction", "window.png");
    Refused("render: direction twice",
            {render, "--output", png, "--direction", "270", "--direction=280"}, "--direction",
            "window.png");
    Refused("render: height above the slider", {render, "--output", png, "--height", "31"},
            "--height", "window.png");
    Refused("render: negative height", {render, "--output", png, "--height", "-1"}, "--height",
            "window.png");
    Refused("render: height with a fraction", {render, "--output", png, "--height", "0.5"},
            "--height", "window.png");
    // 1e-300 is small but still a double other than zero, so it has a fraction and is refused.
    // 1e-999, by contrast, underflows to zero.
    Refused("render: tiny height with a fraction", {render, "--output", png, "--height", "1e-300"},
            "--height", "window.png");
    Refused("render: height not a number", {render, "--output", png, "--height", "nan"}, "--height",
            "window.png");
    Refused("render: height with a space", {render, "--output", png, "--height", "3 "}, "--height",
            "window.png");
    Refused("render: empty height", {render, "--output", png, "--height="}, "--height",
            "window.png");
    Refused("render: scale 3", {render, "--output", png, "--scale", "3"}, "--scale", "window.png");
    Refused("render: scale 0", {render, "--output", png, "--scale", "0"}, "--scale", "window.png");
    Refused("render: scale 1.5", {render, "--output", png, "--scale", "1.5"}, "--scale",
            "window.png");
    Refused("render: scale without value", {render, "--output", png, "--scale"}, "--scale",
            "window.png");
    Refused("render: value for plot", {render, "--output", png, "--plot=yes"}, "'--plot'",
            "window.png");
    Refused("render: view without a coast", {render, "--output", png, "--view", "0,0,1,1"},
            "--view", "window.png");
    Refused("render: size too small", {render, "--output", png, "--size", "99x600"}, "--size",
            "window.png");
    Refused("render: size not a size", {render, "--output", png, "--size", "large"}, "--size",
            "window.png");
    Refused("render: unknown option", {render, "--output", png, "--wind", "5"}, "'wind'",
            "window.png");
    Refused("render: stray word", {render, "--output", png, "extra"}, "'extra'", "window.png");
    Refused("render: line break in a value", {render, "--output", png, "--height", "5\n6"}, "'5?6'",
            "window.png");
}

// The commands on a coast file alone: fetch and exposure.
void CoastCommandRefusals()
{
    // The macro has to expand to a string literal, because it is joined to the path beside it at
    // compile time. Both files are readable inputs, so that in most rows the fault lies in the one
    // argument under test.
    const QString coast = QStringLiteral(SWELL_TEST_DATA "/coasts/monterey-bay.geojson");
    const QString climate = QStringLiteral(SWELL_TEST_DATA "/climate/table.csv");
    const QString fetch = QStringLiteral("fetch"), exposure = QStringLiteral("exposure");
    Refused("fetch: no coast", {fetch}, "--coast");
    Refused("fetch: step 0", {fetch, "--coast", coast, "--step", "0"}, "--step");
    Refused("fetch: step past a turn", {fetch, "--coast", coast, "--step", "361"}, "--step");
    Refused("fetch: max-fetch negative", {fetch, "--coast", coast, "--max-fetch", "-1"},
            "--max-fetch");
    // This command calls the option --max-fetch, so the name used elsewhere must come back as
    // unknown and not be taken as a shortened form.
    Refused("fetch: the shelter's name for it", {fetch, "--coast", coast, "--fetch", "20"},
            "'fetch'");
    // The arguments are all well formed and the failure comes from the file system, yet the status
    // and the single line are the same as for a bad argument. No left file is named; the test's
    // check for an empty folder also shows that "nowhere" was not created.
    Refused("fetch: output in a missing folder",
            {fetch, "--coast", coast, "--output", Folder + "/nowhere/rays.gpkg"}, "rays.gpkg");
    Refused("exposure: no climate", {exposure, "--coast", coast}, "--climate");
    Refused("exposure: no coast", {exposure, "--climate", climate}, "--coast");
    Refused("exposure: climate missing", {exposure, "--coast", coast, "--climate", "gone.csv"},
            "gone.csv");
    // The file exists and can be read but is not a climate, so the message has to name the file
    // and not only the option.
    Refused("exposure: a coast for a climate", {exposure, "--coast", coast, "--climate", coast},
            "monterey-bay.geojson");
    Refused("exposure: above negative",
            {exposure, "--coast", coast, "--climate", climate, "--above", "-0.5"}, "--above");
    Refused("exposure: output in a missing folder",
            {exposure, "--coast", coast, "--climate", climate, "--output",
             Folder + "/nowhere/exposure.gpkg"},
            "exposure.gpkg");
}

// render --at: the time of a buoy record's record to show.
void RenderAtRefusals()
{
    const QString render = QStringLiteral("render");
    const QString png = Folder + "/window.png";
    // A full set of arguments to which most rows add only their --at, so that this option alone
    // decides the outcome. The buoy record matters: the last rows use a climate table, or no
    // climate, to show that --at is refused there.
    const QStringList buoy{render,
                           "--output",
                           png,
                           "--coast",
                           QStringLiteral(SWELL_TEST_DATA "/coasts/half-moon-bay.geojson"),
                           "--climate",
                           QStringLiteral(SWELL_TEST_DATA "/climate/historical-2015.txt")};
    // The time is well formed and fails only against the record's contents, so the message is
    // expected to give the time itself, marked as UTC, and not just the option.
    Refused("render: at before the first record", buoy + QStringList{"--at", "2015-12-31 19:49"},
            "2015-12-31 19:49 UTC", "window.png");
    // 2015 is not a leap year, so 29 February fits the pattern but is no date. It must not roll
    // over to 1 March.
    Refused("render: at, a day the calendar lacks", buoy + QStringList{"--at", "2015-02-29 12:00"},
            "--at", "window.png");
    Refused("render: at, no minutes", buoy + QStringList{"--at", "2015-12-31 20"}, "--at",
            "window.png");
    Refused("render: at, another order", buoy + QStringList{"--at", "31/12/2015 20:00"}, "--at",
            "window.png");
    Refused("render: at with the exposure view",
            buoy + QStringList{"--exposure", "--at", "2015-12-31 20:00"}, "--at", "window.png");
    Refused("render: at on a climate table",
            {render, "--output", png, "--coast",
             QStringLiteral(SWELL_TEST_DATA "/coasts/half-moon-bay.geojson"), "--climate",
             QStringLiteral(SWELL_TEST_DATA "/climate/table.csv"), "--at", "2015-12-31 20:00"},
            "--at", "window.png");
    Refused("render: at without a climate",
            {render, "--output", png, "--coast",
             QStringLiteral(SWELL_TEST_DATA "/coasts/half-moon-bay.geojson"), "--at",
             "2015-12-31 20:00"},
            "--at", "window.png");
}

// --threads on each command that takes it; each with a coast, so only the option is at fault.
void ThreadsRefusals()
{
    const QString coast = QStringLiteral(SWELL_TEST_DATA "/coasts/half-moon-bay.geojson");
    // Eight rows for each of the three commands, with the command's name in front to keep the row
    // names distinct.
    for (const char *command : {"sweep", "swell-window", "fetch"}) {
        const QStringList run{QString::fromLatin1(command), "--coast", coast};
        // Returns an owning string, because the joined name is a temporary. In the calls below it
        // lives until the end of the whole statement, so the pointer from c_str() stays valid
        // while Refused copies it.
        const auto row = [command](const char *what) {
            return (QByteArray(command) + ": threads " + what).toStdString();
        };
        Refused(row("0").c_str(), run + QStringList{"--threads", "0"}, "--threads");
        Refused(row("negative").c_str(), run + QStringList{"--threads", "-2"}, "--threads");
        // One above the highest count allowed; 1024 itself is accepted in the tests of the ranges'
        // edges.
        Refused(row("above 1024").c_str(), run + QStringList{"--threads", "1025"}, "--threads");
        Refused(row("with a fraction").c_str(), run + QStringList{"--threads", "1.5"}, "--threads");
        Refused(row("a word").c_str(), run + QStringList{"--threads", "all"}, "--threads");
        Refused(row("empty").c_str(), run + QStringList{"--threads="}, "--threads");
        Refused(row("without value").c_str(), run + QStringList{"--threads"}, "--threads");
        Refused(row("twice").c_str(), run + QStringList{"--threads", "2", "--threads", "2"},
                "--threads");
    }
    Refused("sweep: bad threads, no file left",
            {"sweep", "--coast", coast, "--output", Folder + "/heat.png", "--threads", "0"},
            "--threads", "heat.png");
    Refused("fetch: bad threads, no file left",
            {"fetch", "--coast", coast, "--output", Folder + "/rays.geojson", "--threads", "0"},
            "--threads", "rays.geojson");
}

// The whole line of a refusal, as the commands have always written it: the --direction and
// --height each command takes, with its own range, the reader's own words for a command line
// that does not parse, and --coast where a command needs it.
void ExactLines()
{
    // These rows pin the wording and also the order of the checks: where a command line has two
    // faults, the expected line shows which one is reported.
    const QString coast = QStringLiteral(SWELL_TEST_DATA "/coasts/half-moon-bay.geojson");
    const QString png = Folder + "/window.png";
    // Builds the full line, line break included. Since the test allows one line break and wants it
    // last, nothing can follow the expected text in standard error.
    const auto line = [](const char *command, const char *error) {
        return QStringLiteral("swellchart-cli %1: %2\n").arg(command, error);
    };
    Refused("line: table direction past a turn", {"table", "--direction", "-1"},
            line("table", "--direction: '-1' is not in the range 0 to 360"));
    Refused("line: table height", {"table", "--height", "1001"},
            line("table", "--height: '1001' is not in the range 0 to 1000"));
    Refused("line: table direction not finite", {"table", "--direction", "nan"},
            line("table", "--direction: 'nan' is not a finite number"));
    // A direction is held against the compass before the slider: -1 and 361 are answered with the
    // range 0 to 360, while 179, which is on the compass, is answered with 180 to 300.
    Refused("line: render direction off the compass",
            {"render", "--output", png, "--direction", "-1"},
            line("render", "--direction: '-1' is not in the range 0 to 360"), "window.png");
    Refused("line: render direction past north again",
            {"render", "--output", png, "--direction", "361"},
            line("render", "--direction: '361' is not in the range 0 to 360"), "window.png");
    Refused("line: render direction off the slider",
            {"render", "--output", png, "--direction", "179"},
            line("render", "--direction: '179' is not in the range 180 to 300"), "window.png");
    // 0.5 is on the compass but has a fraction and is also off the slider. The line is about the
    // fraction, so that check comes before the slider's range.
    Refused("line: render direction with a fraction",
            {"render", "--output", png, "--direction", "0.5"},
            line("render", "--direction: '0.5' is not a whole number"), "window.png");
    Refused("line: render height off the slider", {"render", "--output", png, "--height", "31"},
            line("render", "--height: '31' is not in the range 0 to 30"), "window.png");
    Refused("line: render height with a fraction", {"render", "--output", png, "--height", "0.5"},
            line("render", "--height: '0.5' is not a whole number"), "window.png");
    // Both values are off the slider, yet the repetition is what gets reported: it is found before
    // either value is judged.
    Refused("line: render direction twice",
            {"render", "--output", png, "--direction", "5", "--direction", "6"},
            line("render", "--direction: given more than once"), "window.png");
    Refused("line: sweep height off the slider", {"sweep", "--height", "270.5"},
            line("sweep", "--height: '270.5' is not in the range 0 to 30"));
    Refused("line: sweep takes no direction", {"sweep", "--direction", "270"},
            line("sweep", "Unknown option 'direction'."));
    // An overflowing number is reported as out of range and quoted as typed, unlike nan above,
    // which is "not a finite number".
    Refused("line: export direction",
            {"export", "--coast", coast, "--output", Folder + "/x.geojson", "--direction", "1e999"},
            line("export", "--direction: '1e999' is not in the range 0 to 360"), "x.geojson");
    Refused("line: export height",
            {"export", "--coast", coast, "--output", Folder + "/x.geojson", "--height", "-1"},
            line("export", "--height: '-1' is not in the range 0 to 1000"), "x.geojson");
    Refused("line: export without its output", {"export", "--coast", coast, "--direction", "3"},
            line("export", "--output: missing; give the file to write with --output OUT"));
    Refused("line: swell-window takes no direction",
            {"swell-window", "--coast", coast, "--direction", "3"},
            line("swell-window", "Unknown option 'direction'."));
    // With no arguments at all, export also lacks its output and exposure its climate; the coast
    // must be the one named first.
    for (const char *command : {"swell-window", "export", "fetch", "exposure"})
        Refused(QByteArray("line: ") + command + " needs a coast", {command},
                line(command, "--coast: missing; give the coast file with --coast FILE"));
    Refused("line: exposure needs a coast before its climate", {"exposure", "--fetch", "3"},
            line("exposure", "--coast: missing; give the coast file with --coast FILE"));
    Refused("line: table's coast options need a coast", {"table", "--fetch", "20"},
            line("table", "--fetch: only with --coast FILE"));
    Refused("line: fetch names its shelter option max-fetch",
            {"fetch", "--coast", coast, "--max-fetch", "-1"},
            line("fetch", "--max-fetch: '-1' is not in the range 0 to 20000"));
    Refused("line: value missing last", {"table", "--height"},
            line("table", "Missing value after '--height'."));
    Refused("line: the last fault in a value's place", {"exposure", "--coast", coast, "--climate"},
            line("exposure", "Missing value after '--climate'."));
    Refused("line: unknown options named together", {"table", "--wind", "5", "--gust", "3"},
            line("table", "Unknown options: wind, gust."));
    // With --height unknown here, nothing claims "-3" as its value, so it is read as an option
    // called 3 and listed as a second unknown name.
    Refused("line: a negative number after an unknown option",
            {"fetch", "--coast", coast, "--height", "-3"},
            line("fetch", "Unknown options: height, 3."));
    // Two dashes start the option and the third belongs to its name, hence '-height'.
    Refused("line: three dashes", {"sweep", "---height", "3"},
            line("sweep", "Unknown option '-height'."));
    Refused("line: help given a value", {"table", "-h=1"},
            line("table", "Unexpected value after '-h'."));
    Refused("line: a dash alone", {"sweep", "-"}, line("sweep", "unexpected argument '-'"));
    Refused("line: an option after --", {"table", "--", "--height"},
            line("table", "unexpected argument '--height'"));
    // The second coast is empty, which would be a fault of its own, but the repetition is reported
    // first.
    Refused("line: coast given twice", {"render", "--output", png, "--coast", coast, "--coast", ""},
            line("render", "--coast: given more than once"), "window.png");
}
} // namespace

// Qt Test pairs each slot with the one of the same name ending in _data: that one fills a table,
// and the test then runs once for each row, fetching columns by name. A renamed test needs its
// _data slot renamed too, or it loses its rows.
class CliValidationTest : public QObject
{
    Q_OBJECT

  private slots:
    void refusesMalformedCommandLines_data();
    void refusesMalformedCommandLines();
    void acceptsTheEdgesOfTheRanges_data();
    void acceptsTheEdgesOfTheRanges();
    void helpTextsStayAsTheyWere_data();
    void helpTextsStayAsTheyWere();
};

void CliValidationTest::refusesMalformedCommandLines_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("named");
    QTest::addColumn<QString>("leftFile"); // in the temporary folder; must not exist afterwards

    // The columns above must be added before these calls, since each of them adds rows. The order
    // among the calls matters only for the order in which the rows run.
    TableRefusals();
    SweepRefusals();
    RenderRefusals();
    CoastCommandRefusals();
    RenderAtRefusals();
    ThreadsRefusals();
    ExactLines();
}

void CliValidationTest::refusesMalformedCommandLines()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, named);
    QFETCH(QString, leftFile);

    // Each row gets a fresh folder, removed when the test function returns, so a file left by one
    // row cannot make another fail.
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const CliRun run = Run(arguments, folder.path());

    QCOMPARE(run.status, 2);
    QVERIFY2(run.out.isEmpty(), run.out.constData());
    // One line break, and that at the very end: together these rule out a second line, an
    // unfinished line and empty output.
    QVERIFY2(run.err.count('\n') == 1 && run.err.endsWith('\n'), run.err.constData());
    QVERIFY2(run.err.contains(named.toUtf8()), run.err.constData());
    if (!leftFile.isEmpty())
        QVERIFY2(!QFile::exists(folder.filePath(leftFile)), qPrintable(leftFile));
    // Stricter than the check above: it covers rows that name no file, and files left under
    // another name, such as a temporary or the second of two outputs.
    QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
}

// Values at the ends of a range, or that round into it, run and print the same as the value they
// stand for: a number too small for a double is zero.
void CliValidationTest::acceptsTheEdgesOfTheRanges_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("sameAs");

    const QString table = QStringLiteral("table");
    QTest::newRow("table: height underflows to 0")
        << QStringList{table, "--height", "1e-999"} << QStringList{table, "--height", "0"};
    // A negative number that underflows becomes minus zero. That is not below 0, so it passes the
    // range check, and it must print just as "-0" does.
    QTest::newRow("table: negative height underflows to -0")
        << QStringList{table, "--height", "-1e-999"} << QStringList{table, "--height", "-0"};
    QTest::newRow("table: direction underflows to 0")
        << QStringList{table, "--direction", "1e-99999", "--height", "30"}
        << QStringList{table, "--direction", "0", "--height", "30"};
    QTest::newRow("table: highest height")
        << QStringList{table, "--height", "1e3"} << QStringList{table, "--height", "1000"};
    QTest::newRow("table: highest direction, = form")
        << QStringList{table, "--direction=360", "--height=7"}
        << QStringList{table, "--direction", "360", "--height", "7"};
    QTest::newRow("table: single-dash long options")
        << QStringList{table, "-direction", "270", "-height", "30"}
        << QStringList{table, "--direction", "270", "--height", "30"};
    const QString coast = QStringLiteral(SWELL_TEST_DATA "/coasts/half-moon-bay.geojson");
    // A count is judged by its value, not its spelling, so 1024.0 is whole and just within the
    // limit. Comparing with a single thread also shows that the result does not depend on the
    // number of threads.
    QTest::newRow("fetch: most threads, as a decimal")
        << QStringList{"fetch", "--coast", coast, "--threads", "1024.0"}
        << QStringList{"fetch", "--coast", coast, "--threads", "1"};
    // The reference leaves the option out and so runs with the default, every core; one thread
    // must print the same.
    QTest::newRow("swell-window: one thread, exponent form")
        << QStringList{"swell-window", "--coast", coast, "--threads=1e0"}
        << QStringList{"swell-window", "--coast", coast};
}

void CliValidationTest::acceptsTheEdgesOfTheRanges()
{
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, sameAs);

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const CliRun run = Run(arguments, folder.path());
    const CliRun reference = Run(sameAs, folder.path());

    // Standard error is checked ahead of the status so that, when a run is refused, the report
    // shows the program's own message and not just two numbers.
    QVERIFY2(run.err.isEmpty(), run.err.constData());
    QCOMPARE(run.status, 0);
    QCOMPARE(reference.status, 0);
    // Without this, two runs that both printed nothing would count as equal.
    QVERIFY(!run.out.isEmpty());
    QCOMPARE(run.out, reference.out);
}

// Each command's help, byte for byte as tests/tools/help/ keeps it; "{cores}" stands for the
// threads' default, every core of the machine.
void CliValidationTest::helpTextsStayAsTheyWere_data()
{
    QTest::addColumn<QString>("command");
    // The same word is the row's name, the subcommand to run and the base name of the kept file,
    // so a command added here needs its text file as well.
    for (const char *command :
         {"table", "render", "sweep", "swell-window", "export", "fetch", "exposure"})
        QTest::newRow(command) << QString::fromLatin1(command);
}

void CliValidationTest::helpTextsStayAsTheyWere()
{
    QFETCH(QString, command);
    QFile kept(QStringLiteral(SWELL_TOOLS_TESTS "/help/") + command + ".txt");
    // Opened without the text flag, so line ends are compared as they are stored.
    QVERIFY2(kept.open(QIODevice::ReadOnly), qPrintable(kept.fileName()));
    // hardware_concurrency() may return 0 when the number is not known, which becomes 1 here. The
    // upper bound is the highest count --threads accepts. The program must arrive at the same
    // number, or the help texts differ.
    const unsigned cores = std::clamp(std::thread::hardware_concurrency(), 1u, 1024u);
    const QByteArray expected = kept.readAll().replace("{cores}", QByteArray::number(cores));

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const CliRun run = Run({command, "--help"}, folder.path());
    QCOMPARE(run.status, 0);
    QVERIFY2(run.err.isEmpty(), run.err.constData());
    QCOMPARE(run.out, expected);
}

// Creates a core application without a GUI, so this test program itself needs no display.
QTEST_GUILESS_MAIN(CliValidationTest)
#include "CliValidationTest.moc"
