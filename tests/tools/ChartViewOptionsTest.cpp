// The window a command lays a coast out for, read from its options in process: --size's width
// and height, --view's box as --bbox reads one, and each way they are refused with a line naming
// the option.
#include "ChartViewOptions.h"
#include "CommandLine.h"

#include <QTest>

#include <cmath>

class ChartViewOptionsTest : public QObject
{
    Q_OBJECT

  private slots:
    void defaultIsTheWindowsOwnSize()
    {
        ChartViewChoice choice;
        std::string error;
        QCOMPARE(ReadCommandLine(ChartViewOptionList(choice), {}, error), CliOutcome::Run);
        QCOMPARE(choice.size.width, LayoutClientSize().width);
        QCOMPARE(choice.size.height, LayoutClientSize().height);
        QVERIFY(choice.firstOption.empty());
        QVERIFY(!choice.box);
    }

    void size_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("reads");
        QTest::addColumn<QSize>("size");
        QTest::newRow("a laptop's window") << "1280x800" << true << QSize(1280, 800);
        QTest::newRow("the smallest") << "100x100" << true << QSize(100, 100);
        QTest::newRow("the largest") << "4000x4000" << true << QSize(4000, 4000);
        QTest::newRow("leading zeros") << "0900x0700" << true << QSize(900, 700);
        QTest::newRow("too narrow") << "99x500" << false << QSize();
        QTest::newRow("too tall") << "800x4001" << false << QSize();
        QTest::newRow("far too wide") << "9999999x800" << false << QSize();
        QTest::newRow("nothing") << "" << false << QSize();
        QTest::newRow("no height") << "1280x" << false << QSize();
        QTest::newRow("spaces") << "1280 x 800" << false << QSize();
        QTest::newRow("a capital X") << "1280X800" << false << QSize();
        QTest::newRow("negative") << "-1280x800" << false << QSize();
        QTest::newRow("a fraction") << "1280.5x800" << false << QSize();
        QTest::newRow("a third side") << "1280x800x2" << false << QSize();
    }
    void size()
    {
        QFETCH(QString, value);
        QFETCH(bool, reads);
        QFETCH(QSize, size);
        ChartViewChoice choice;
        std::string error;
        const CliOutcome outcome =
            ReadCommandLine(ChartViewOptionList(choice), {"--size", value}, error);
        QCOMPARE(outcome == CliOutcome::Run, reads);
        QCOMPARE(choice.firstOption, std::string("size"));
        if (reads) {
            QCOMPARE(QSize(choice.size.width, choice.size.height), size);
        } else {
            QVERIFY2(error.starts_with("--size: '" + value.toStdString() + "'"), error.c_str());
            QCOMPARE(error.find('\n'), std::string::npos);
        }
    }

    void view_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("reads");
        QTest::addColumn<QList<double>>("box"); // west, south, east, north as kept
        QTest::newRow("Monterey Bay")
            << "-122.0,36.55,-121.85,36.65" << true << QList<double>{-122.0, 36.55, -121.85, 36.65};
        QTest::newRow("across 180, west above east")
            << "179.9,-17.1,-179.9,-16.6" << true
            << QList<double>{179.9, -17.1, 180.1 - 1e-13, -16.6};
        QTest::newRow("east beyond 180")
            << "170,-10,190,10" << true << QList<double>{170, -10, 190, 10};
        QTest::newRow("the smallest box")
            << "10,20,10.0001,20.0001" << true << QList<double>{10, 20, 10.0001, 20.0001};
        QTest::newRow("three numbers") << "1,2,3" << false << QList<double>{};
        QTest::newRow("west is east") << "1,2,1,3" << false << QList<double>{};
        QTest::newRow("south above north") << "0,5,1,4" << false << QList<double>{};
        QTest::newRow("narrower than ten metres") << "0,0,0.00005,1" << false << QList<double>{};
        QTest::newRow("shorter than ten metres") << "0,0,1,0.00009" << false << QList<double>{};
        QTest::newRow("words") << "west,south,east,north" << false << QList<double>{};
        QTest::newRow("beyond the pole") << "0,80,10,95" << false << QList<double>{};
    }
    void view()
    {
        QFETCH(QString, value);
        QFETCH(bool, reads);
        QFETCH(QList<double>, box);
        ChartViewChoice choice;
        std::string error;
        const CliOutcome outcome =
            ReadCommandLine(ChartViewOptionList(choice), {"--view", value}, error);
        QCOMPARE(outcome == CliOutcome::Run, reads);
        QCOMPARE(choice.firstOption, std::string("view"));
        if (!reads) {
            QVERIFY2(error.starts_with("--view: '" + value.toStdString() + "'"), error.c_str());
            QCOMPARE(error.find('\n'), std::string::npos);
            QVERIFY(!choice.box);
            return;
        }
        QVERIFY(choice.box);
        for (int i = 0; i < 4; ++i)
            QVERIFY2(std::fabs((*choice.box)[i] - box[i]) < 1e-9,
                     qPrintable(QString("edge %1: %2").arg(i).arg((*choice.box)[i], 0, 'g', 17)));
    }
};

QTEST_GUILESS_MAIN(ChartViewOptionsTest)
#include "ChartViewOptionsTest.moc"
