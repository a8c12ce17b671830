// The helper every command reads its command line with, tried on two small commands of this
// test's own that share an option group, as the real commands would.
#include "CommandLine.h"
#include "NumberOption.h"

#include <QTest>

#include <sstream>
#include <stdexcept>

namespace {

// Options two commands share, listed once.
struct Place
{
    double depth = 12.5;
    bool night = false;
};

// Each option is tied to a member of the caller's Place, so that object has to outlive the list.
// CountOptionList hands over its nested place; LookCommand uses this function as its whole option
// list.
CliOptions PlaceOptions(Place &place)
{
    return {
        NumberOption("depth", "M", "water depth in metres, {range}", {0, 50}, place.depth),
        FlagOption("night", "after dark", place.night),
    };
}

struct CountOptions
{
    QString label;
    int count = 3;
    Place place;
};

CliOptions CountOptionList(CountOptions &options)
{
    // The order here is the order of the usage line and the help: label, count, then the shared
    // depth and night. The .missing text makes label required, and is what the refusal says after
    // the option's name.
    CliOptions list{
        {.name = "label",
         .valueName = "TEXT",
         .help = "what to call it",
         .read =
             [&options](const QString &value) {
                 // The lambda holds a reference to options, so the list is usable only while that
                 // object lives. It takes any text, even --night.
                 options.label = value;
                 return std::string();
             },
         .missing = "give a label"},
        WholeNumberOption("count", "N", "how many, {range}", {1, 9}, options.count),
    };
    Append(list, PlaceOptions(options.place));
    return list;
}

// The work fails as the label asks, so the test can see each way out.
CliResult Count(const CountOptions &options, std::ostream &out)
{
    if (options.label == "throw")
        throw std::runtime_error("the count broke");
    if (options.label == "fail")
        return CliFailure(ExitFailed, "could not count");
    // Nothing is written before both failure checks are past, so a failed run leaves out empty, as
    // the refusals test demands. The stream prints night as 0 or 1 and a depth of 7.0 as 7.
    out << options.label.toStdString() << ' ' << options.count << ' ' << options.place.depth << ' '
        << options.place.night << '\n';
    return {};
}

const CliCommandLine<CountOptions> CountCommand{
    .name = "count",
    .description = "Counts things at a place.",
    .options = CountOptionList,
    .work = Count,
};

// A second command with nothing but the shared group.
CliResult Look(const Place &place, std::ostream &out)
{
    out << place.depth << '\n';
    return {};
}

const CliCommandLine<Place> LookCommand{
    .name = "look",
    .description = "Looks at the place, and says so in a description long enough that the help "
                   "has to break it into two lines to keep within its width.",
    .options = PlaceOptions,
    .work = Look,
};

struct Run
{
    int status = -1;
    std::string out;
    std::string err;
};

// Options is deduced from the command. The arguments begin after the command's name, and two
// string streams stand for standard output and standard error, so each can be compared by itself
// without starting a process.
template <class Options>
Run RunCommand(const CliCommandLine<Options> &command, const QStringList &arguments)
{
    std::ostringstream out, err;
    Run run;
    run.status = RunCommandLine(command, arguments, out, err);
    run.out = out.str();
    run.err = err.str();
    return run;
}

} // namespace

class CommandLineTest : public QObject
{
    Q_OBJECT

  private slots:
    void helpIsBuiltFromTheOptions()
    {
        // Help is given although the required --label is missing, and it still has to show count's
        // default of 3, not the 5 passed before -h.
        const Run run = RunCommand(CountCommand, {"--count", "5", "-h"});
        QCOMPARE(run.status, ExitOk);
        QCOMPARE(run.err, std::string());
        // Brackets mark what may be left out, so --label stands bare. {range} becomes different
        // words for each kind of option: "a whole number from 1 to 9" for count, "0 to 50" for
        // depth.
        QCOMPARE(run.out, std::string("Usage: swellchart-cli count --label TEXT [--count N] "
                                      "[--depth M] [--night]\n"
                                      "\n"
                                      "Counts things at a place.\n"
                                      "\n"
                                      "Options:\n"
                                      "  --label TEXT     what to call it\n"
                                      "  --count N        how many, a whole number from 1 to 9 "
                                      "(default 3)\n"
                                      "  --depth M        water depth in metres, 0 to 50 "
                                      "(default 12.5)\n"
                                      "  --night          after dark\n"
                                      "  -h, --help       show this help\n"));
    }

    void theSharedGroupServesBothCommands()
    {
        const Run help = RunCommand(LookCommand, {"--help"});
        QCOMPARE(help.status, ExitOk);
        // The description's first line comes to 90 characters; the next word, "into", would make
        // it 95, so the break has to fall before it.
        QVERIFY(help.out.starts_with("Usage: swellchart-cli look [--depth M] [--night]\n\n"
                                     "Looks at the place, and says so in a description long "
                                     "enough that the help has to break it\ninto two lines"));
        QVERIFY(help.out.find("  --depth M        water depth in metres, 0 to 50 (default "
                              "12.5)\n") != std::string::npos);

        const Run look = RunCommand(LookCommand, {"--depth", "7"});
        QCOMPARE(look.status, ExitOk);
        QCOMPARE(look.out, std::string("7\n"));
        // One dash works like two, and a value may follow = or be the next argument. Count is not
        // given and stays 3.
        const Run count = RunCommand(CountCommand, {"-depth=7", "--label", "x", "--night"});
        QCOMPARE(count.status, ExitOk);
        QCOMPARE(count.out, std::string("x 3 7 1\n"));
    }

    void everyOptionReachesItsMember_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("out");
        QTest::newRow("defaults") << QStringList{"--label", "a"} << "a 3 12.5 0\n";
        // Count 9 and depth 0 lie on the ends of their ranges, so this row also checks that these
        // bounds are inclusive.
        QTest::newRow("all") << QStringList{"--label=b", "--count", "9", "--depth", "0", "--night"}
                             << "b 9 0 1\n";
        QTest::newRow("flag twice is once")
            << QStringList{"--night", "--label", "c", "-night"} << "c 3 12.5 1\n";
        // An option that wants a value takes the next argument whatever it looks like: --night
        // becomes the label, and the flag stays 0.
        QTest::newRow("a value that looks like an option")
            << QStringList{"--label", "--night", "--count=4"} << "--night 4 12.5 0\n";
        QTest::newRow("an empty value") << QStringList{"--label="} << " 3 12.5 0\n";
    }
    void everyOptionReachesItsMember()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, out);
        const Run run = RunCommand(CountCommand, arguments);
        QCOMPARE(run.err, std::string());
        QCOMPARE(run.status, ExitOk);
        QCOMPARE(run.out, out.toStdString());
    }

    void refusalsAreOneLineNamingTheFault_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("err");
        // QTest checks the type of each streamed value against its column, and the status column
        // is int, so the exit codes are handed over as int.
        const int usage = ExitBadUsage;
        QTest::newRow("required missing")
            << QStringList{"--count", "2"} << usage << "--label: missing; give a label";
        QTest::newRow("value twice")
            << QStringList{"--label", "a", "--label=b"} << usage << "--label: given more than once";
        QTest::newRow("shared value twice")
            << QStringList{"--label", "a", "--depth", "1", "--depth", "1"} << usage
            << "--depth: given more than once";
        QTest::newRow("stray word")
            << QStringList{"--label", "a", "extra"} << usage << "unexpected argument 'extra'";
        QTest::newRow("unknown option")
            << QStringList{"--label", "a", "--wind"} << usage << "Unknown option 'wind'.";
        QTest::newRow("value for a flag") << QStringList{"--label", "a", "--night=1"} << usage
                                          << "Unexpected value after '--night'.";
        QTest::newRow("unknown options named together")
            << QStringList{"--wind", "--label", "a", "-gust=3"} << usage
            << "Unknown options: wind, gust.";
        // A missing or unwanted value is reported ahead of unknown options, even when the unknown
        // one comes first on the line.
        QTest::newRow("a fault in a value's place before unknown options")
            << QStringList{"--wind", "--label", "a", "--depth"} << usage
            << "Missing value after '--depth'.";
        // Of two such faults only the later one is told, and the option is quoted with the dashes
        // it was typed with: '-depth', not '--depth'.
        QTest::newRow("the last of those faults")
            << QStringList{"--night=1", "--label", "a", "-depth"} << usage
            << "Missing value after '-depth'.";
        QTest::newRow("a value for help")
            << QStringList{"--label", "a", "-h=1"} << usage << "Unexpected value after '-h'.";
        // Asking for help does not excuse a fault in parsing, though it does excuse a missing
        // required option, as the help test shows.
        QTest::newRow("a fault before help is told")
            << QStringList{"--help", "--wind"} << usage << "Unknown option 'wind'.";
        QTest::newRow("options end at --") << QStringList{"--label", "a", "--", "--night"} << usage
                                           << "unexpected argument '--night'";
        QTest::newRow("a dash alone is a word")
            << QStringList{"--label", "a", "-"} << usage << "unexpected argument '-'";
        // Two dashes are taken off and the third stays as part of the name.
        QTest::newRow("three dashes")
            << QStringList{"--label", "a", "---night"} << usage << "Unknown option '-night'.";
        QTest::newRow("bad value") << QStringList{"--label", "a", "--depth", "51"} << usage
                                   << "--depth: '51' is not in the range 0 to 50";
        // 2.5 lies within 1 to 9, so only its being a fraction can refuse it.
        QTest::newRow("fraction for a whole number")
            << QStringList{"--label", "a", "--count", "2.5"} << usage
            << "--count: '2.5' is not a whole number";
        // The line break in the value is shown as a question mark; printed as it is, it would
        // split the message into two lines.
        QTest::newRow("line break kept to one line")
            << QStringList{"--label", "a", "--count", "2\n"} << usage
            << "--count: '2?' is not a number";
        QTest::newRow("work fails")
            << QStringList{"--label", "fail"} << int(ExitFailed) << "could not count";
        QTest::newRow("work throws")
            << QStringList{"--label", "throw"} << int(ExitFailed) << "the count broke";
    }
    void refusalsAreOneLineNamingTheFault()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, status);
        QFETCH(QString, err);
        const Run run = RunCommand(CountCommand, arguments);
        QCOMPARE(run.status, status);
        QCOMPARE(run.out, std::string());
        // The whole of standard error is compared, so a second line, a missing line end or another
        // command's name in front would fail the row.
        QCOMPARE(run.err, "swellchart-cli count: " + err.toStdString() + "\n");
    }
};

QTEST_GUILESS_MAIN(CommandLineTest)
#include "CommandLineTest.moc"
