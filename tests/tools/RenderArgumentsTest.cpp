// The arguments of swellchart-cli render, read in process: defaults as `table` gives them, the
// sliders' ranges, whole numbers, and what each option sets.
#include "RenderCommand.h"

#include <QTest>

class RenderArgumentsTest : public QObject
{
    Q_OBJECT

  private slots:
    void defaultsAreTheTablesWithinTheSliders()
    {
        const RenderArguments parsed = ParseRenderArguments({"--output", "w.png"});
        QCOMPARE(int(parsed.outcome), int(RenderArguments::Outcome::Run));
        QCOMPARE(parsed.options.direction, 185);
        QCOMPARE(parsed.options.height, 0);
        QCOMPARE(parsed.options.plot, false);
        QCOMPARE(parsed.options.scale, 1);
        QCOMPARE(parsed.options.output, QStringLiteral("w.png"));
    }

    void readsEveryOption_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("direction");
        QTest::addColumn<int>("height");
        QTest::addColumn<bool>("plot");
        QTest::addColumn<int>("scale");

        QTest::newRow("all") << QStringList{"--direction", "270",     "--height", "30",
                                            "--plot",      "--scale", "2"}
                             << 270 << 30 << true << 2;
        QTest::newRow("lowest ends")
            << QStringList{"--direction", "180", "--height", "0"} << 180 << 0 << false << 1;
        QTest::newRow("highest ends")
            << QStringList{"--direction=300", "--height=30"} << 300 << 30 << false << 1;
        QTest::newRow("whole numbers written otherwise")
            << QStringList{"--direction", "270.0", "--height", "2e1", "--scale", "1.0"} << 270 << 20
            << false << 1;
        QTest::newRow("negative zero height")
            << QStringList{"--height", "-0"} << 185 << 0 << false << 1;
        QTest::newRow("plot twice is one click")
            << QStringList{"--plot", "--plot"} << 185 << 0 << true << 1;
        QTest::newRow("single-dash long options")
            << QStringList{"-direction", "200", "-height", "5", "-plot", "-scale", "2"} << 200 << 5
            << true << 2;
    }
    void readsEveryOption()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, direction);
        QFETCH(int, height);
        QFETCH(bool, plot);
        QFETCH(int, scale);

        const RenderArguments parsed =
            ParseRenderArguments(arguments + QStringList{"--output", "w.png"});
        QVERIFY2(parsed.outcome == RenderArguments::Outcome::Run, parsed.error.c_str());
        QCOMPARE(parsed.options.direction, direction);
        QCOMPARE(parsed.options.height, height);
        QCOMPARE(parsed.options.plot, plot);
        QCOMPARE(parsed.options.scale, scale);
    }

    // The window's size, the built-in coast's own by default, and the box a coast file's chart
    // shows, kept as --bbox keeps one.
    void readsTheWindowsSizeAndView()
    {
        const RenderArguments plain = ParseRenderArguments({"--output", "w.png"});
        QCOMPARE(plain.options.view.size.width, LayoutClientSize().width);
        QCOMPARE(plain.options.view.size.height, LayoutClientSize().height);
        QVERIFY(!plain.options.view.box);

        const RenderArguments parsed =
            ParseRenderArguments({"--output", "w.png", "--coast", "bay.geojson", "--size",
                                  "1600x900", "--view", "-122,36.5,-121.8,36.7"});
        QVERIFY2(parsed.outcome == RenderArguments::Outcome::Run, parsed.error.c_str());
        QCOMPARE(parsed.options.view.size.width, 1600);
        QCOMPARE(parsed.options.view.size.height, 900);
        QVERIFY(parsed.options.view.box);
        QCOMPARE(*parsed.options.view.box, (std::array<double, 4>{-122, 36.5, -121.8, 36.7}));
    }

    void helpNeedsNoOutput()
    {
        QCOMPARE(int(ParseRenderArguments({"--help"}).outcome),
                 int(RenderArguments::Outcome::Help));
        QCOMPARE(int(ParseRenderArguments({"-h"}).outcome), int(RenderArguments::Outcome::Help));
    }

    void aFractionIsNamed()
    {
        const RenderArguments parsed =
            ParseRenderArguments({"--output", "w.png", "--direction", "270.5"});
        QCOMPARE(int(parsed.outcome), int(RenderArguments::Outcome::Error));
        QCOMPARE(parsed.error, std::string("--direction: '270.5' is not a whole number"));
    }
};

QTEST_GUILESS_MAIN(RenderArgumentsTest)
#include "RenderArgumentsTest.moc"
