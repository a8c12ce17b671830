/*
 * Checks how the window's command line is taken apart, and how the coast options found there are
 * then read. ParseWindowArguments turns a list of strings into an action, a coast file, a climate
 * file, name and value pairs for the coast options, and an error. WindowCoastOptions takes that
 * result and turns the pairs into typed settings, so a wrong value shows up only in this second
 * stage. Most tests are driven by tables, where a slot ending in _data fills the rows for the slot
 * of the same name. The help text is also checked against the coast option table, so the two
 * cannot drift apart.
 */
#include "WindowArguments.h"
#include "CoastOptionTable.h"

#include <QtTest>

#include <string>
#include <vector>

using Arguments = std::vector<std::string>;
using Action = WindowArguments::Action;
// QTest keeps table cells by metatype, so both types are declared here for use in addColumn and
// QFETCH below.
Q_DECLARE_METATYPE(Arguments)
Q_DECLARE_METATYPE(Action)

// The window's command line, read without starting anything: what each argument list asks for,
// what it leaves for the window system, and the line a mistake gets.
class WindowArgumentsTest : public QObject
{
    Q_OBJECT

  private slots:
    // Rows for action(), which stands further down. The third column is a piece of text the error
    // must contain, quotes included where the message quotes an argument; it stays empty where no
    // error is expected.
    void action_data()
    {
        QTest::addColumn<Arguments>("arguments");
        QTest::addColumn<Action>("action");
        QTest::addColumn<QString>("errorNames"); // for a bad command line

        QTest::newRow("nothing") << Arguments{} << Action::OpenWindow << QString();
        QTest::newRow("help") << Arguments{"--help"} << Action::ShowHelp << QString();
        QTest::newRow("short help") << Arguments{"-h"} << Action::ShowHelp << QString();
        QTest::newRow("version") << Arguments{"--version"} << Action::ShowVersion << QString();
        QTest::newRow("help after a Qt option")
            << Arguments{"-platform", "offscreen", "--help"} << Action::ShowHelp << QString();
        // The values must be consumed along with their options. Read as plain arguments,
        // "offscreen" would be the coast file and "fusion" a second one, which is bad usage as in
        // the "two coast files" row.
        QTest::newRow("Qt options with values")
            << Arguments{"-platform", "offscreen", "-style",      "fusion",        "-display",
                         ":3",        "-geometry", "800x600+0+0", "-qwindowtitle", "t"}
            << Action::OpenWindow << QString();
        // A value joined by '=' ends with its own argument, so "-style=fusion" must not also
        // swallow "--stylesheet=a.qss", while "--platform" still takes the argument after it.
        QTest::newRow("Qt options with two dashes and '='")
            << Arguments{"--platform", "offscreen", "-style=fusion", "--stylesheet=a.qss"}
            << Action::OpenWindow << QString();
        QTest::newRow("Qt flags and show requests")
            << Arguments{"-reverse", "-maximized", "--iconic", "-minimized", "-widgetcount"}
            << Action::OpenWindow << QString();
        // A Qt option's value is the option's, even when it looks like one of ours.
        QTest::newRow("value that looks like an option")
            << Arguments{"-qwindowtitle", "--help"} << Action::OpenWindow << QString();

        QTest::newRow("unknown long option")
            << Arguments{"--frobnicate"} << Action::BadUsage << "'--frobnicate'";
        QTest::newRow("unknown short option") << Arguments{"-x"} << Action::BadUsage << "'-x'";
        // The message quotes the whole argument with its value, unlike the coast options below,
        // which are named without one.
        QTest::newRow("flag given a value")
            << Arguments{"-maximized=yes"} << Action::BadUsage << "'-maximized=yes'";
        QTest::newRow("single-dash coast option")
            << Arguments{"-coast", "a.geojson"} << Action::BadUsage << "'-coast'";
        // A missing value and an empty one are told apart: "--coast" at the end of the list needs
        // a value, while "--coast=" in the next row has one, but it is no file name.
        QTest::newRow("option without its value")
            << Arguments{"--coast"} << Action::BadUsage << "'--coast' needs a value";
        QTest::newRow("empty coast file")
            << Arguments{"--coast="} << Action::BadUsage << "'--coast' needs a file name";
        // A plain argument and --coast fill the same place, so the later one is the mistake and is
        // the one named.
        QTest::newRow("two coast files")
            << Arguments{"a.geojson", "--coast", "b.shp"} << Action::BadUsage << "'b.shp'";
        // The option has its value here; what is lacking is a coast anywhere in the list. That can
        // be known only once the list has been read to its end, since a coast may follow the
        // option, as in the climateFile row with --climate first.
        QTest::newRow("reading option with no coast")
            << Arguments{"--fetch", "10"} << Action::BadUsage << "'--fetch' needs a coast file";
        QTest::newRow("empty argument") << Arguments{""} << Action::BadUsage << "empty argument";
        QTest::newRow("climate with no coast")
            << Arguments{"--climate", "buoy.txt"} << Action::BadUsage
            << "'--climate' needs a coast file";
        QTest::newRow("climate without its file")
            << Arguments{"bay.geojson", "--climate"} << Action::BadUsage
            << "'--climate' needs a value";
        QTest::newRow("empty climate file") << Arguments{"bay.geojson", "--climate="}
                                            << Action::BadUsage << "'--climate' needs a file name";
        // Each option only as it is spelt: the program's own with two dashes (help with one as -h),
        // the window system's with one or two; a value only where an option takes one.
        QTest::newRow("help given a value")
            << Arguments{"--help=yes"} << Action::BadUsage << "'--help=yes'";
        QTest::newRow("short help given a value")
            << Arguments{"-h=1"} << Action::BadUsage << "'-h=1'";
        QTest::newRow("help with one dash") << Arguments{"-help"} << Action::BadUsage << "'-help'";
        QTest::newRow("short help with two dashes")
            << Arguments{"--h"} << Action::BadUsage << "'--h'";
        QTest::newRow("version given a value")
            << Arguments{"--version=1"} << Action::BadUsage << "'--version=1'";
        QTest::newRow("version with one dash")
            << Arguments{"-version"} << Action::BadUsage << "'-version'";
        QTest::newRow("single-dash climate")
            << Arguments{"bay.kml", "-climate", "buoy.txt"} << Action::BadUsage << "'-climate'";
        QTest::newRow("Qt option with three dashes")
            << Arguments{"---platform", "offscreen"} << Action::BadUsage << "'---platform'";
        // Unlike "--coast" or "--fetch" at the end of the list, a window system option lacking its
        // value is no mistake here, and the window still opens.
        QTest::newRow("Qt option last, its value left to Qt")
            << Arguments{"bay.kml", "-style"} << Action::OpenWindow << QString();
        QTest::newRow("coast option without its value")
            << Arguments{"bay.kml", "--fetch"} << Action::BadUsage << "'--fetch' needs a value";
        // Arguments are judged from left to right and the first decisive one wins. This row and
        // the next hold the same two arguments in both orders, giving BadUsage and then ShowHelp.
        QTest::newRow("a mistake before help is told")
            << Arguments{"--frobnicate", "--help"} << Action::BadUsage << "'--frobnicate'";
        QTest::newRow("help answers before a later mistake")
            << Arguments{"--help", "--frobnicate"} << Action::ShowHelp << QString();
        QTest::newRow("a name with no option") << Arguments{"--=x"} << Action::BadUsage << "'--=x'";
    }

    void climateFile_data()
    {
        QTest::addColumn<Arguments>("arguments");
        QTest::addColumn<QString>("coast");
        QTest::addColumn<QString>("climate");
        QTest::newRow("none") << Arguments{"bay.geojson"} << "bay.geojson"
                              << "";
        QTest::newRow("after the coast")
            << Arguments{"bay.geojson", "--climate", "46042h2015.txt"} << "bay.geojson"
            << "46042h2015.txt";
        // The climate comes before any coast has been seen, and must still be accepted because the
        // coast follows.
        QTest::newRow("before it, with '='")
            << Arguments{"--climate=table.csv", "--coast", "bay.shp"} << "bay.shp"
            << "table.csv";
    }
    void climateFile()
    {
        QFETCH(Arguments, arguments);
        QFETCH(QString, coast);
        QFETCH(QString, climate);
        const WindowArguments parsed = ParseWindowArguments(arguments);
        QCOMPARE(parsed.action, Action::OpenWindow);
        QCOMPARE(QString::fromStdString(parsed.coastFile), coast);
        QCOMPARE(QString::fromStdString(parsed.climateFile), climate);
        // The climate file has a field of its own and must not turn up among the options handed on
        // for reading the coast.
        QVERIFY(parsed.coastOptions.empty());
    }
    // An error is present exactly when the action is BadUsage. It must then be a single line
    // opening with the program's name, without even a newline at its end.
    void action()
    {
        QFETCH(Arguments, arguments);
        QFETCH(Action, action);
        QFETCH(QString, errorNames);

        const WindowArguments parsed = ParseWindowArguments(arguments);
        QCOMPARE(parsed.action, action);
        if (action == Action::BadUsage) {
            const QString error = QString::fromStdString(parsed.error);
            QVERIFY2(error.startsWith("swellchart: "), qPrintable(error));
            QVERIFY2(error.contains(errorNames), qPrintable(error));
            QVERIFY(!error.contains('\n'));
        } else {
            QVERIFY(parsed.error.empty());
        }
    }

    // Rows for what is kept of the coast: the file by itself, and the other coast options as pairs
    // in the order given. Names keep their dashes and values stay unread text.
    void coastFileAndItsOptions_data()
    {
        QTest::addColumn<Arguments>("arguments");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QStringList>("options"); // name=value, in order

        QTest::newRow("plain file") << Arguments{"bay.geojson"} << "bay.geojson" << QStringList{};
        QTest::newRow("--coast") << Arguments{"--coast", "bay.shp"} << "bay.shp" << QStringList{};
        QTest::newRow("--coast=") << Arguments{"--coast=bay.shp"} << "bay.shp" << QStringList{};
        // Seven options each take the next argument as their value. The file given by --coast is
        // not repeated among them.
        QTest::newRow("every reading option")
            << Arguments{"--coast",    "bay.gpkg", "--layer", "coast",     "--bbox=-6,49,-5,50",
                         "--sea-side", "left",     "--crs",   "EPSG:2154", "--smooth",
                         "250",        "--fetch",  "20",      "--spread",  "15"}
            << "bay.gpkg" << QStringList{"--layer=coast",   "--bbox=-6,49,-5,50", "--sea-side=left",
                                         "--crs=EPSG:2154", "--smooth=250",       "--fetch=20",
                                         "--spread=15"};
        // The first longitude, 170, is greater than the second, -170. The parser passes the text
        // on as it is and does not judge the order of the numbers.
        QTest::newRow("a box across 180") << Arguments{"fiji.gpkg", "--bbox", "170,-10,-170,10"}
                                          << "fiji.gpkg" << QStringList{"--bbox=170,-10,-170,10"};
        QTest::newRow("among Qt options")
            << Arguments{"-style", "fusion", "bay.kml", "-platform", "offscreen"} << "bay.kml"
            << QStringList{};
        // The "--" itself is dropped, and what follows it is a file name even when it is spelt
        // like an option, so no help is shown.
        QTest::newRow("a file named like an option after --")
            << Arguments{"--", "--help"} << "--help" << QStringList{};
        QTest::newRow("a negative bbox value is the option's")
            << Arguments{"bay.kml", "--bbox", "-6,49,-5,50"} << "bay.kml"
            << QStringList{"--bbox=-6,49,-5,50"};
        QTest::newRow("a value that looks like an option is the option's")
            << Arguments{"bay.kml", "--layer", "--help"} << "bay.kml"
            << QStringList{"--layer=--help"};
        QTest::newRow("a dash alone is a file") << Arguments{"-"} << "-" << QStringList{};
        // The coast options are found as the coast table finds a name, past any further dashes.
        QTest::newRow("coast options with more dashes")
            << Arguments{"---coast", "bay.shp", "---fetch=5"} << "bay.shp"
            << QStringList{"---fetch=5"};
    }
    void coastFileAndItsOptions()
    {
        QFETCH(Arguments, arguments);
        QFETCH(QString, file);
        QFETCH(QStringList, options);

        const WindowArguments parsed = ParseWindowArguments(arguments);
        QCOMPARE(parsed.action, Action::OpenWindow);
        QCOMPARE(QString::fromStdString(parsed.coastFile), file);
        // The pairs are joined back into name=value strings, so one list comparison covers names,
        // values, count and order.
        QStringList seen;
        for (const auto &[name, value] : parsed.coastOptions)
            seen << QString::fromStdString(name + "=" + value);
        QCOMPARE(seen, options);
    }

    // The coast options' values read as the window reads the coast with them; a wrong value is
    // one line naming the program and the option.
    void coastOptionsRead()
    {
        CoastOptions coast;
        std::string error;
        QVERIFY2(WindowCoastOptions(
                     ParseWindowArguments({"--coast", "bay.gpkg", "--layer", "shore",
                                           "--bbox=-6,49,-5,50", "--sea-side", "left", "--fetch",
                                           "0", "--spread", "15", "--smooth", "1200"}),
                     coast, error),
                 error.c_str());
        QCOMPARE(coast.read.path, std::string("bay.gpkg"));
        QCOMPARE(coast.read.layer, std::string("shore"));
        QVERIFY(coast.read.bbox.has_value());
        // The first and last numbers of "-6,49,-5,50" are checked, which shows that the box is
        // stored in the order it was typed.
        QCOMPARE((*coast.read.bbox)[0], -6.0);
        QCOMPARE((*coast.read.bbox)[3], 50.0);
        QVERIFY(coast.read.seaSide == SeaSide::Left);
        // Zero is a valid fetch and must come through as 0, not be replaced by the default.
        QCOMPARE(coast.shelter.fetchKm, 0.0);
        QCOMPARE(coast.shelter.spreadDegrees, 15.0);
        QCOMPARE(coast.read.smoothMetres, 1200.0);

        // The same CoastOptions object is passed again on purpose. The layer "shore" and the fetch
        // of 0 from the first call must be gone, so each reading starts from the defaults and not
        // from what the object held.
        QVERIFY2(WindowCoastOptions(ParseWindowArguments({"bay.kml"}), coast, error),
                 error.c_str());
        QCOMPARE(coast.read.path, std::string("bay.kml"));
        QVERIFY(coast.read.layer.empty());
        QVERIFY(coast.shelter.fetchKm > 0);

        // In each list the option stands second, because bad[1] is used below as the name the
        // error must begin with. In the bbox row the second number, 51, is greater than the
        // fourth, 50.
        for (const Arguments &bad :
             {Arguments{"bay.kml", "--fetch", "far"}, Arguments{"bay.kml", "--bbox", "5,51,6,50"},
              Arguments{"bay.kml", "--crs", ""}, Arguments{"bay.kml", "--spread", "-3"},
              Arguments{"bay.kml", "--smooth", "-5"}}) {
            // Emptied first, so that the line checked below can only come from this call.
            error.clear();
            QVERIFY(!WindowCoastOptions(ParseWindowArguments(bad), coast, error));
            const QString line = QString::fromStdString(error);
            QVERIFY2(line.startsWith("swellchart: " + QString::fromStdString(bad[1])),
                     qPrintable(line));
            QVERIFY(!line.contains('\n'));
        }
    }

    // Every coast option of the table is read by the window and named in its help with its
    // value word and default.
    void everyCoastOptionOfTheTable()
    {
        // The help's lines are broken where they fit: compared as one run of words.
        const std::string help =
            QString::fromStdString(WindowHelpText()).simplified().toStdString();
        for (const CoastOptionRow &row : CoastOptionTable()) {
            // Builds the option as the help should show it, such as "--fetch KM".
            const std::string named = row.Dashed() + " " + std::string(row.valueWord);
            QVERIFY2(help.find(named) != std::string::npos, named.c_str());
            if (!row.defaultText.empty())
                QVERIFY2(help.find("default " + std::string(row.defaultText)) != std::string::npos,
                         row.Dashed().c_str());
            // --coast is left out because "bay.kml" already gives the coast, and a second file
            // would be bad usage. The rows are compared by address, so this works only while
            // CoastFileOption() refers to the row inside the table itself.
            if (&row == &CoastFileOption())
                continue;
            // "a-value" would not do as a number for --fetch, but it passes here because parsing
            // only stores the text; WindowCoastOptions is what reads it.
            const WindowArguments parsed =
                ParseWindowArguments({"bay.kml", row.Dashed(), "a-value"});
            QCOMPARE(parsed.action, Action::OpenWindow);
            // The size is checked before front() is called, which would be undefined on an empty
            // list. A failed QCOMPARE leaves the test at once.
            QCOMPARE(parsed.coastOptions.size(), std::size_t(1));
            QCOMPARE(parsed.coastOptions.front().first, row.Dashed());
        }
        // Two entries are spelt out by hand, since the loop above takes its expectations from the
        // table and would pass even if the table were empty.
        for (const std::string &line : {std::string("--fetch KM"), std::string("--crs CRS")})
            QVERIFY2(help.find(line) != std::string::npos, line.c_str());
    }

    void helpAndVersionTexts()
    {
        const QString help = QString::fromStdString(WindowHelpText());
        QVERIFY(help.startsWith("Usage: swellchart "));
        QVERIFY(help.endsWith('\n'));
        for (const char *option : {"--help", "--version", "-platform", "-maximized"})
            QVERIFY2(help.contains(option), option);
        // SWELL_VERSION is joined to its neighbours as adjacent string literals, so it has to be
        // defined as a quoted string.
        QCOMPARE(QString::fromStdString(WindowVersionText()),
                 QStringLiteral("swellchart " SWELL_VERSION "\n"));
    }
};

// The guiless main creates a QCoreApplication, so these tests run without a display; nothing here
// may create a widget.
QTEST_GUILESS_MAIN(WindowArgumentsTest)
#include "WindowArgumentsTest.moc"
