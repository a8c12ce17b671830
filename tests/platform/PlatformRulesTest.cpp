/*
 * Checks small platform rules kept in plain functions: the text an error box shows, whether a
 * window can open on a display, the show state asked for by arguments, a locale's decimal
 * separator and the families behind a font name. All but the probe of an unused display are
 * tables: Qt Test calls the slot ending in _data first, then runs its partner once for each row,
 * where QFETCH reads the columns by name. A renamed column must therefore change in both slots.
 * The slots share no members, so their order does not matter.
 */
#include "DisplayCheck.h"
#include "ErrorBoxText.h"
#include "FontSubstitutes.h"
#include "LocaleSeparator.h"
#include "ShowState.h"

#include <QtTest>

#include <map>

// A test column stores its values by Qt meta type, so types that Qt does not declare itself are
// declared ahead of the first addColumn that names them.
Q_DECLARE_METATYPE(std::string)
Q_DECLARE_METATYPE(ShowState)

class PlatformRulesTest : public QObject
{
    Q_OBJECT

  private slots:
    // The last byte decides: a full stop is added when its code is above 46, the code of the full
    // stop. So a slash (47) gets one and a hyphen (45) does not.
    void errorBoxAddsFullStopAfterCodesAboveFullStop_data()
    {
        QTest::addColumn<std::string>("message");
        QTest::addColumn<std::string>("shown");
        QTest::newRow("letter") << std::string("Disk full") << std::string("Disk full.");
        QTest::newRow("digit") << std::string("Error 42") << std::string("Error 42.");
        QTest::newRow("full stop") << std::string("Done.") << std::string("Done.");
        QTest::newRow("question mark is above") << std::string("Why?") << std::string("Why?.");
        QTest::newRow("slash is above") << std::string("a/") << std::string("a/.");
        QTest::newRow("exclamation is below") << std::string("Failed!") << std::string("Failed!");
        QTest::newRow("percent is below") << std::string("50%") << std::string("50%");
        QTest::newRow("closing bracket is below") << std::string("(x)") << std::string("(x)");
        QTest::newRow("comma is below") << std::string("a,") << std::string("a,");
        QTest::newRow("hyphen is below") << std::string("a-") << std::string("a-");
        QTest::newRow("space is below") << std::string("trailing ") << std::string("trailing ");
        // Empty text has no last byte to look at and must stay empty.
        QTest::newRow("empty") << std::string() << std::string();
        // In UTF-8 this text ends in byte 0xA9. That is 169 unsigned but -87 where char is signed,
        // so the row passes only if the codes are compared as unsigned.
        QTest::newRow("accented letter")
            << std::string("Caf\xC3\xA9") << std::string("Caf\xC3\xA9.");
    }
    void errorBoxAddsFullStopAfterCodesAboveFullStop()
    {
        QFETCH(std::string, message);
        QFETCH(std::string, shown);
        QCOMPARE(ErrorBoxText(message), shown);
    }

    void displayIsFoundInEnvironmentOrArguments_data()
    {
        QTest::addColumn<QStringList>("environment"); // NAME=value pairs
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("answering"); // the X display that has a server, if any
        QTest::addColumn<QString>("problem");   // what the one line says; empty: can start
        // Only the start of each message is given. The two starts tell a display that was not
        // named from one that was named but does not answer.
        const QString unset = "no display to open the window on";
        const QString silent = "cannot open the display";
        QTest::newRow("nothing") << QStringList() << QStringList() << ":0" << unset;
        QTest::newRow("X display") << QStringList{"DISPLAY=:0"} << QStringList() << ":0"
                                   << "";
        QTest::newRow("X display nobody answers")
            << QStringList{"DISPLAY=:7"} << QStringList() << ":0" << silent + " :7";
        QTest::newRow("-display argument over DISPLAY")
            << QStringList{"DISPLAY=:7"} << QStringList{"-display", ":0"} << ":0"
            << "";
        QTest::newRow("-display argument nobody answers")
            << QStringList{"DISPLAY=:0"} << QStringList{"-display", ":9"} << ":0" << silent + " :9";
        QTest::newRow("Wayland") << QStringList{"WAYLAND_DISPLAY=wayland-0"} << QStringList() << ""
                                 << "";
        QTest::newRow("Qt platform")
            << QStringList{"QT_QPA_PLATFORM=offscreen"} << QStringList() << ""
            << "";
        QTest::newRow("empty DISPLAY") << QStringList{"DISPLAY="} << QStringList() << "" << unset;
        QTest::newRow("unrelated variable")
            << QStringList{"HOME=/root"} << QStringList() << "" << unset;
        QTest::newRow("-platform argument")
            << QStringList() << QStringList{"-platform", "vnc"} << ""
            << "";
        QTest::newRow("other argument")
            << QStringList() << QStringList{"-maximized"} << ":0" << unset;
    }
    void displayIsFoundInEnvironmentOrArguments()
    {
        QFETCH(QStringList, environment);
        QFETCH(QStringList, arguments);
        QFETCH(QString, answering);
        QFETCH(QString, problem);
        std::map<std::string, std::string> variables;
        // Splits at the first equals sign only, so a value may hold further ones.
        for (const QString &pair : environment)
            variables[pair.section('=', 0, 0).toStdString()] = pair.section('=', 1).toStdString();
        std::vector<std::string> argumentList;
        for (const QString &argument : arguments)
            argumentList.push_back(argument.toStdString());
        // A missing variable and an empty one both come back as an empty string, so the function
        // under test cannot tell them apart.
        const auto lookUp = [&](const char *name) {
            const auto found = variables.find(name);
            return found == variables.end() ? std::string() : found->second;
        };
        // Only the display named in the row has a server. Where that name is empty, this would say
        // yes to an empty display, so the row with an empty DISPLAY passes only if the emptiness
        // is noticed before the server is asked.
        const auto answers = [&](const std::string &display) {
            return QString::fromStdString(display) == answering;
        };
        const QString said = QString::fromStdString(DisplayProblem(lookUp, argumentList, answers));
        // No problem has to mean exactly empty text. The prefix check could not show that, as
        // every string starts with the empty string.
        if (problem.isEmpty())
            QCOMPARE(said, QString());
        else
            QVERIFY2(said.startsWith(problem), qPrintable(said));
    }

    // Asks the real system, unlike the table above, and so counts on no X server running with
    // display number 31999.
    void noServerAnswersOnAnUnusedDisplay() { QVERIFY(!XServerAnswers(":31999")); }

    void showStateComesFromLauncherArguments_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<ShowState>("state");
        QTest::newRow("none") << QStringList() << ShowState::Normal;
        QTest::newRow("-maximized") << QStringList{"-maximized"} << ShowState::Maximized;
        QTest::newRow("--maximized") << QStringList{"--maximized"} << ShowState::Maximized;
        QTest::newRow("-iconic") << QStringList{"-iconic"} << ShowState::Minimized;
        QTest::newRow("--iconic") << QStringList{"--iconic"} << ShowState::Minimized;
        QTest::newRow("-minimized") << QStringList{"-minimized"} << ShowState::Minimized;
        // The later argument replaces the earlier: Minimized first, then Maximized.
        QTest::newRow("last wins") << QStringList{"-iconic", "-maximized"} << ShowState::Maximized;
        QTest::newRow("unknown ignored") << QStringList{"file.txt", "-x"} << ShowState::Normal;
        QTest::newRow("case matters") << QStringList{"-MAXIMIZED"} << ShowState::Normal;
        QTest::newRow("three dashes") << QStringList{"---maximized"} << ShowState::Normal;
    }
    void showStateComesFromLauncherArguments()
    {
        QFETCH(QStringList, arguments);
        QFETCH(ShowState, state);
        std::vector<std::string> argumentList;
        for (const QString &argument : arguments)
            argumentList.push_back(argument.toStdString());
        QCOMPARE(ShowStateFromArguments(argumentList), state);
    }

    void decimalSeparatorFollowsLocale_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<char>("separator");
        QTest::newRow("English") << QLocale(QLocale::English, QLocale::UnitedStates) << '.';
        QTest::newRow("German") << QLocale(QLocale::German, QLocale::Germany) << ',';
        QTest::newRow("French") << QLocale(QLocale::French, QLocale::France) << ',';
        QTest::newRow("C") << QLocale::c() << '.';
        // The Arabic decimal separator does not fit in one byte of number text.
        QTest::newRow("Arabic") << QLocale(QLocale::Arabic, QLocale::Egypt) << '.';
    }
    void decimalSeparatorFollowsLocale()
    {
        QFETCH(QLocale, locale);
        QFETCH(char, separator);
        QCOMPARE(DecimalSeparatorOf(locale), separator);
    }

    // The name asked for stays first and the substitutes follow in order of preference, since Qt
    // tries a font's families in list order.
    void fontRequestsCarryTheirSubstitutes_data()
    {
        QTest::addColumn<std::string>("name");
        QTest::addColumn<QStringList>("families");
        QTest::newRow("Kristen ITC") << std::string("Kristen ITC")
                                     << QStringList{"Kristen ITC", "Comic Neue", "Comic Sans MS"};
        QTest::newRow("MS Sans Serif")
            << std::string("MS Sans Serif")
            << QStringList{"MS Sans Serif", "Liberation Sans", "DejaVu Sans"};
        QTest::newRow("no substitutes") << std::string("Arial") << QStringList{"Arial"};
    }
    void fontRequestsCarryTheirSubstitutes()
    {
        QFETCH(std::string, name);
        QFETCH(QStringList, families);
        QCOMPARE(FontFamilies(name), families);
        // The height must arrive as a pixel size: pixelSize answers -1 for a font whose size was
        // given in points.
        const QFont font = ToQFont({.Name = name, .PixelHeight = 11, .Bold = true});
        QCOMPARE(font.families(), families);
        QCOMPARE(font.pixelSize(), 11);
        QVERIFY(font.bold());
    }
};

// No application object is created, so the functions under test have to work without one.
QTEST_APPLESS_MAIN(PlatformRulesTest)
#include "PlatformRulesTest.moc"
