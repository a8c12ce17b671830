/*
 * Checks the reading of the coast options inside the test's own process, without starting the
 * program. Single texts go straight to ReadCoastOption, and the tests look at the field of
 * CoastOptions that received the value, or at the error that came back. The list made by
 * CoastOptionList is then compared with CoastOptionTable, which it must follow entry for entry.
 * Its entries write into the CoastChoice it was made with, so that object has to outlive the list.
 * Last, the list goes through CommandHelp and ReadCommandLine, to see that a required coast shows
 * in both the usage and the error.
 */
#include "CoastArguments.h"
#include "CoastOptionTable.h"
#include "CommandLine.h"

#include <QTest>

// The coast options' texts: what reads, and the one line that names what does not; and the one
// table of them that every command's list and help are made from.
class CoastArgumentsTest : public QObject
{
    Q_OBJECT

  private slots:
    void bbox_data();
    void bbox();
    void numbersAndSides_data();
    void numbersAndSides();
    void everyCommandListsTheTable();
    void coastRequiredWhereTheCommandSaysSo_data();
    void coastRequiredWhereTheCommandSaysSo();
};

// An accepted row leaves the error text empty, and a refused one sets west and east to 0; the test
// does not read these fillers.
void CoastArgumentsTest::bbox_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("reads");
    QTest::addColumn<QString>("errorHolds");
    // The box as the reader takes it: west in [-180, 180), east above it by the width.
    QTest::addColumn<double>("west");
    QTest::addColumn<double>("east");

    QTest::newRow("a box") << "-122.1,36.5,-121.7,36.8" << true << "" << -122.1 << -121.7;
    QTest::newRow("across 180, east beyond it")
        << "175,-40,185,-35" << true << "" << 175.0 << 185.0;
    // East is below west, so the box crosses 180 degrees and east is raised by a full turn: -170 +
    // 360 = 190, giving a width of 20.
    QTest::newRow("across 180, west above east")
        << "170,-10,-170,10" << true << "" << 170.0 << 190.0;
    // West is first brought into range, -190 + 360 = 170, and east moves with it to 190, so this
    // is the same box as in the row above.
    QTest::newRow("across 180, west below -180")
        << "-190,-10,-170,10" << true << "" << 170.0 << 190.0;
    // Nothing is swapped when west is above east: the box runs eastward from 10 to 5 + 360 = 365,
    // a width of 355.
    QTest::newRow("west above east the long way") << "10,0,5,1" << true << "" << 10.0 << 365.0;
    // A width of exactly 360 is the most allowed, and east stays at 180 without folding onto west.
    // The row from -200 to 200 below, 400 wide, is refused.
    QTest::newRow("the whole way round") << "-180,-90,180,90" << true << "" << -180.0 << 180.0;
    // 180 itself is outside the half-open range, so west becomes -180 and east 190 - 360 = -170.
    QTest::newRow("from 180") << "180,0,190,1" << true << "" << -180.0 << -170.0;
    QTest::newRow("three numbers") << "1,2,3" << false << "is not W,S,E,N" << 0.0 << 0.0;
    QTest::newRow("five numbers") << "1,2,3,4,5" << false << "is not W,S,E,N" << 0.0 << 0.0;
    QTest::newRow("empty part") << "1,,3,4" << false << "is not W,S,E,N" << 0.0 << 0.0;
    QTest::newRow("a word") << "1,2,east,4" << false << "is not a number" << 0.0 << 0.0;
    QTest::newRow("latitude 91") << "0,0,1,91" << false << "within 90 degrees" << 0.0 << 0.0;
    QTest::newRow("longitude 361") << "0,0,361,1" << false << "is not in the range" << 0.0 << 0.0;
    // Only the option's name is asked for here, which leaves open which check turns nan away.
    QTest::newRow("nan") << "nan,0,1,1" << false << "--bbox" << 0.0 << 0.0;
    QTest::newRow("no width") << "5,0,5,1" << false << "west and east must differ" << 0.0 << 0.0;
    QTest::newRow("no height") << "0,5,1,5" << false << "south must lie below north" << 0.0 << 0.0;
    QTest::newRow("more than once round")
        << "-200,0,200,1" << false << "whole way round" << 0.0 << 0.0;
    QTest::newRow("empty") << "" << false << "is not W,S,E,N" << 0.0 << 0.0;
}

void CoastArgumentsTest::bbox()
{
    QFETCH(QString, text);
    QFETCH(bool, reads);
    QFETCH(QString, errorHolds);
    QFETCH(double, west);
    QFETCH(double, east);

    CoastOptions options;
    std::string error;
    const std::string utf8 = text.toStdString();
    QCOMPARE(ReadCoastOption("--bbox", utf8, options, error), reads);
    if (reads) {
        QVERIFY(error.empty());
        QVERIFY(options.read.bbox.has_value());
        const auto &box = *options.read.bbox;
        QCOMPARE(box[0], west);
        QCOMPARE(box[2], east);
        // Holds for every accepted box: latitudes are never swapped or wrapped, so south must
        // already lie below north.
        QVERIFY(box[1] < box[3]);
    } else {
        // A refused text must leave no box behind, not even a partly read one, as the presence of
        // the value is what says that a box was given.
        QVERIFY(!options.read.bbox.has_value());
        // The message starts with the option, states the reason and stays on one line; the
        // command-line tests rely on the same form.
        QVERIFY2(error.starts_with("--bbox"), error.c_str());
        QVERIFY2(error.find(errorHolds.toStdString()) != std::string::npos, error.c_str());
        QVERIFY(error.find('\n') == std::string::npos);
    }
}

// One numeric column serves options of different kinds: kilometres, degrees, metres, and for the
// sea side 1 for left and 0 for right. For --crs the number is unused, because the test compares
// the text.
void CoastArgumentsTest::numbersAndSides_data()
{
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("reads");
    QTest::addColumn<double>("value");

    QTest::newRow("fetch 0") << "--fetch"
                             << "0" << true << 0.0;
    QTest::newRow("fetch 50") << "--fetch"
                              << "50" << true << 50.0;
    QTest::newRow("fetch negative") << "--fetch"
                                    << "-1" << false << 0.0;
    QTest::newRow("fetch inf") << "--fetch"
                               << "inf" << false << 0.0;
    // The limit is 20000 km, about half the Earth's circumference; this is one above it.
    QTest::newRow("fetch past half way round") << "--fetch"
                                               << "20001" << false << 0.0;
    QTest::newRow("spread 0") << "--spread"
                              << "0" << true << 0.0;
    QTest::newRow("spread 90") << "--spread"
                               << "90" << true << 90.0;
    QTest::newRow("spread 12.5") << "--spread"
                                 << "12.5" << true << 12.5;
    QTest::newRow("spread below 0") << "--spread"
                                    << "-0.5" << false << 0.0;
    QTest::newRow("spread above 90") << "--spread"
                                     << "91" << false << 0.0;
    QTest::newRow("smooth 0") << "--smooth"
                              << "0" << true << 0.0;
    QTest::newRow("smooth 250.5") << "--smooth"
                                  << "250.5" << true << 250.5;
    QTest::newRow("smooth 50 km") << "--smooth"
                                  << "50000" << true << 50000.0;
    QTest::newRow("smooth negative") << "--smooth"
                                     << "-1" << false << 0.0;
    QTest::newRow("smooth past 50 km") << "--smooth"
                                       << "50001" << false << 0.0;
    QTest::newRow("smooth nan") << "--smooth"
                                << "nan" << false << 0.0;
    QTest::newRow("smooth words") << "--smooth"
                                  << "wide" << false << 0.0;
    QTest::newRow("sea left") << "--sea-side"
                              << "left" << true << 1.0;
    QTest::newRow("sea right") << "--sea-side"
                               << "right" << true << 0.0;
    QTest::newRow("sea up") << "--sea-side"
                            << "up" << false << 0.0;
    // The words are matched with their case, so "Left" is not taken for "left".
    QTest::newRow("sea Left") << "--sea-side"
                              << "Left" << false << 0.0;
    QTest::newRow("crs named") << "--crs"
                               << "EPSG:2154" << true << 0.0;
    QTest::newRow("crs empty") << "--crs"
                               << "" << false << 0.0;
    QTest::newRow("layer empty") << "--layer"
                                 << "" << false << 0.0;
}

void CoastArgumentsTest::numbersAndSides()
{
    QFETCH(QString, option);
    QFETCH(QString, text);
    QFETCH(bool, reads);
    QFETCH(double, value);

    CoastOptions options;
    std::string error;
    const std::string utf8 = text.toStdString();
    QCOMPARE(ReadCoastOption(option.toStdString(), utf8, options, error), reads);
    if (!reads) {
        // The message must quote the text as given. An empty text is found in any string, so for
        // those rows the option's name is what counts.
        QVERIFY2(error.starts_with(option.toStdString()) && error.find(utf8) != std::string::npos,
                 error.c_str());
        QVERIFY(error.find('\n') == std::string::npos);
        // A refused length leaves the default, 500 m.
        QCOMPARE(options.read.smoothMetres, 500.0);
        return;
    }
    // Each option is checked in the field it fills. An accepted option without a branch here would
    // be tested only for being read, so a new one needs its own.
    if (option == QLatin1String("--fetch")) {
        QCOMPARE(options.shelter.fetchKm, value);
        // Land as far outside a box as the fetch still shelters the beaches in it.
        QCOMPARE(options.read.reachKm, value);
    } else if (option == QLatin1String("--smooth")) {
        QCOMPARE(options.read.smoothMetres, value);
    } else if (option == QLatin1String("--spread")) {
        QCOMPARE(options.shelter.spreadDegrees, value);
    } else if (option == QLatin1String("--sea-side")) {
        QCOMPARE(options.read.seaSide == SeaSide::Left ? 1.0 : 0.0, value);
    } else if (option == QLatin1String("--crs")) {
        QCOMPARE(QString::fromStdString(options.read.crs), text);
    }
}

// Every command that takes a coast lists each of the table's options, with its value word and
// its help line as the table has them, and reads each into the same place the table does.
void CoastArgumentsTest::everyCommandListsTheTable()
{
    CoastChoice choice;
    const CliOptions list = CoastOptionList(choice);
    // Comes before the loop, which uses one index for both the list and the table and would run
    // past the table if the list were longer.
    QCOMPARE(list.size(), CoastOptionTable().size());
    const std::string help = CommandHelp("table", "A command.", list);
    for (std::size_t i = 0; i < list.size(); ++i) {
        const CoastOptionRow &row = CoastOptionTable()[i];
        QCOMPARE(list[i].name.toStdString(), std::string(row.name));
        QCOMPARE(list[i].valueName.toStdString(), std::string(row.valueWord));
        // The dashed name and the value word are looked for together, so the help must show them
        // side by side and not just somewhere in the text.
        const std::string named = row.Dashed() + " " + std::string(row.valueWord);
        QVERIFY2(help.find(named) != std::string::npos, named.c_str());
        QVERIFY2(help.find(row.HelpLine()) != std::string::npos, row.HelpLine().c_str());
        if (!row.defaultText.empty())
            QVERIFY2(row.HelpLine().find("default " + std::string(row.defaultText)) !=
                         std::string::npos,
                     row.HelpLine().c_str());
    }

    // Reading through a list entry returns an empty string when all is well. The table's first row
    // has to be the coast file for this index to be right; the other options are found by name.
    QVERIFY(list[0].read(QStringLiteral("bay.geojson")).empty());
    QVERIFY(choice.Loaded());
    QCOMPARE(choice.options.read.path, std::string("bay.geojson"));
    for (const CliOption &option : list)
        if (option.name == QLatin1String("fetch"))
            QVERIFY(option.read(QStringLiteral("12")).empty());
    // The value was written into the choice the list was made from, which ties list and choice
    // together.
    QCOMPARE(choice.options.shelter.fetchKm, 12.0);
    QCOMPARE(choice.Misuse(), std::string());

    // A second choice that never gets a file: the spread itself reads without fault, and the
    // complaint comes only from Misuse, after all options are in. That way --coast may come after
    // the options that depend on it.
    CoastChoice withoutFile;
    const CliOptions second = CoastOptionList(withoutFile);
    for (const CliOption &option : second)
        if (option.name == QLatin1String("spread"))
            QVERIFY(option.read(QStringLiteral("5")).empty());
    QCOMPARE(withoutFile.Misuse(), std::string("--spread: only with --coast FILE"));
}

// Whether --coast must be given is said on its own option, wherever the list puts it: required,
// it comes unbracketed in the usage and its absence is named; the other options stay optional.
void CoastArgumentsTest::coastRequiredWhereTheCommandSaysSo_data()
{
    QTest::addColumn<bool>("required");
    QTest::addColumn<QString>("usage");
    QTest::addColumn<QString>("missing"); // what ReadCommandLine says without any argument
    // The spaces around the usage text matter: with them, the unbracketed form does not match
    // inside "[--coast FILE]", so the two rows tell the cases apart.
    QTest::newRow("optional") << false << " [--coast FILE] "
                              << "";
    QTest::newRow("required") << true << " --coast FILE "
                              << "--coast: missing; give the coast file with --coast FILE";
}

void CoastArgumentsTest::coastRequiredWhereTheCommandSaysSo()
{
    QFETCH(bool, required);
    QFETCH(QString, usage);
    QFETCH(QString, missing);

    CoastChoice choice;
    // Another option ahead of the table's: --coast is no longer the list's first.
    bool night = false;
    // The flag ahead of the table's options shows that the need for a coast goes with the option
    // itself and not with the first place in the list.
    CliOptions list{FlagOption("night", "after dark", night)};
    Append(list,
           CoastOptionList(choice, required ? CoastFileNeed::Required : CoastFileNeed::Optional));
    // The text for a missing option is filled in for exactly one entry, and only when the coast is
    // required; the flag and the other coast options keep it empty.
    for (const CliOption &option : list)
        QCOMPARE(option.missing.empty(), !required || option.name != QLatin1String("coast"));
    QVERIFY(CommandHelp("look", "A command.", list).find(usage.toStdString()) != std::string::npos);

    std::string error;
    // With no arguments at all, a list of optional entries is ready to run with an empty error,
    // while a required coast makes it an error that names --coast.
    const CliOutcome outcome = ReadCommandLine(list, {}, error);
    QCOMPARE(outcome, missing.isEmpty() ? CliOutcome::Run : CliOutcome::Error);
    QCOMPARE(QString::fromStdString(error), missing);
}

// No application object is made, as these tests only call functions and start no process or event
// loop.
QTEST_APPLESS_MAIN(CoastArgumentsTest)
#include "CoastArgumentsTest.moc"
