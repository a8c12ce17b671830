#include "CoastArguments.h"
#include "CoastOptionText.h"

#include <QTest>

// The coast options' texts: what reads, and the one line that names what does not.
class CoastArgumentsTest : public QObject
{
    Q_OBJECT

  private slots:
    void bbox_data();
    void bbox();
    void numbersAndSides_data();
    void numbersAndSides();
};

void CoastArgumentsTest::bbox_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("reads");
    QTest::addColumn<QString>("errorHolds");

    QTest::newRow("a box") << "-122.1,36.5,-121.7,36.8" << true << "";
    QTest::newRow("across the antimeridian, unwrapped") << "175,-40,185,-35" << true << "";
    QTest::newRow("three numbers") << "1,2,3" << false << "is not W,S,E,N";
    QTest::newRow("five numbers") << "1,2,3,4,5" << false << "is not W,S,E,N";
    QTest::newRow("empty part") << "1,,3,4" << false << "is not W,S,E,N";
    QTest::newRow("a word") << "1,2,east,4" << false << "is not a number";
    QTest::newRow("latitude 91") << "0,0,1,91" << false << "is not in the range";
    QTest::newRow("nan") << "nan,0,1,1" << false << "--bbox";
    QTest::newRow("west above east") << "10,0,5,1" << false << "holds no area";
    QTest::newRow("no height") << "0,5,1,5" << false << "holds no area";
    QTest::newRow("empty") << "" << false << "is not W,S,E,N";
}

void CoastArgumentsTest::bbox()
{
    QFETCH(QString, text);
    QFETCH(bool, reads);
    QFETCH(QString, errorHolds);

    std::array<double, 4> box{};
    std::string error;
    const std::string utf8 = text.toStdString();
    QCOMPARE(ReadBboxArgument(utf8, box, error), reads);
    if (reads) {
        QVERIFY(error.empty());
        QVERIFY(box[0] < box[2] && box[1] < box[3]);
    } else {
        QVERIFY2(error.starts_with("--bbox"), error.c_str());
        QVERIFY2(error.find(errorHolds.toStdString()) != std::string::npos, error.c_str());
        QVERIFY(error.find('\n') == std::string::npos);
    }
}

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
    QTest::newRow("sea left") << "--sea-side"
                              << "left" << true << 1.0;
    QTest::newRow("sea right") << "--sea-side"
                               << "right" << true << 0.0;
    QTest::newRow("sea up") << "--sea-side"
                            << "up" << false << 0.0;
    QTest::newRow("sea Left") << "--sea-side"
                              << "Left" << false << 0.0;
}

void CoastArgumentsTest::numbersAndSides()
{
    QFETCH(QString, option);
    QFETCH(QString, text);
    QFETCH(bool, reads);
    QFETCH(double, value);

    std::string error;
    double read = -1;
    bool ok = false;
    const std::string utf8 = text.toStdString();
    if (option == QLatin1String("--fetch"))
        ok = ReadFetchArgument(utf8, read, error);
    else if (option == QLatin1String("--spread"))
        ok = ReadSpreadArgument(utf8, read, error);
    else {
        SeaSide side = SeaSide::Right;
        ok = ReadSeaSideArgument(utf8, side, error);
        read = side == SeaSide::Left ? 1.0 : 0.0;
    }
    QCOMPARE(ok, reads);
    if (reads)
        QCOMPARE(read, value);
    else
        QVERIFY2(error.starts_with(option.toStdString()) && error.find(utf8) != std::string::npos,
                 error.c_str());
}

QTEST_APPLESS_MAIN(CoastArgumentsTest)
#include "CoastArgumentsTest.moc"
