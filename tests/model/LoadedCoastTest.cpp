#include "LoadedCoast.h"
#include "CoastModel.h"
#include "ModelStateReset.h"
#include "ShoreHeights.h"

#include <QTest>

#include <cmath>
#include <cstring>
#include <vector>

// The evaluation over N segments is the built-in coast's evaluation: the same bits for the same
// bearings, and shelter only ever scales what gets through.
class LoadedCoastTest : public QObject
{
    Q_OBJECT

  private slots:
    void init()
    {
        ResetModelState();
        InitCoastModel();
    }

    void spanEvaluationIsTheBuiltInEvaluation_data();
    void spanEvaluationIsTheBuiltInEvaluation();
    void noShelterKeepsEveryBit();
    void shelterScalesWhatGetsThrough_data();
    void shelterScalesWhatGetsThrough();
    void beachShelteredOnTheNextSwellGetsNothing();
    void laterEqualHeightDoesNotTakeOver();
    void loadedCoastEvaluatesItsOwnTables();
    void heightsFromOneDirectionKeepEveryBit_data();
    void heightsFromOneDirectionKeepEveryBit();
};

namespace {

bool SameBits(double a, double b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

LoadedCoast CoastWithBearings(std::vector<double> bearings)
{
    LoadedCoast coast;
    coast.segments.resize(bearings.size());
    coast.ResetTables();
    coast.beachBearings = std::move(bearings);
    return coast;
}

} // namespace

void LoadedCoastTest::spanEvaluationIsTheBuiltInEvaluation_data()
{
    QTest::addColumn<double>("direction");
    QTest::addColumn<double>("height");
    // The rows whose last bits the built-in coast is known for, and the corners of its range.
    QTest::newRow("270/10") << 270.0 << 10.0;
    QTest::newRow("270/20") << 270.0 << 20.0;
    QTest::newRow("225/10") << 225.0 << 10.0;
    QTest::newRow("185/10") << 185.0 << 10.0;
    QTest::newRow("0/20") << 0.0 << 20.0;
    QTest::newRow("360/1000") << 360.0 << 1000.0;
    QTest::newRow("193.7/29.3") << 193.7 << 29.3;
    QTest::newRow("no sea") << 240.0 << 0.0;
}

void LoadedCoastTest::spanEvaluationIsTheBuiltInEvaluation()
{
    QFETCH(double, direction);
    QFETCH(double, height);

    SwellDirection = direction;
    SeaWaveHeight = height;
    EvaluateShoreHeights();

    std::vector<double> offsets(SegmentCount), heights(SegmentCount);
    const double largest = EvaluateShoreHeights(BeachBearings, direction, height, offsets, heights);

    QVERIFY(SameBits(largest, MaxShoreHeight));
    for (int i = 0; i < SegmentCount; ++i) {
        QVERIFY2(SameBits(offsets[i], BearingOffsets[i]), qPrintable(QString::number(i)));
        QVERIFY2(SameBits(heights[i], ShoreHeights[i]), qPrintable(QString::number(i)));
    }
}

void LoadedCoastTest::noShelterKeepsEveryBit()
{
    LoadedCoast coast = CoastWithBearings({BeachBearings, BeachBearings + SegmentCount});
    for (int direction = 0; direction <= 360; ++direction) {
        for (double height : {1.0, 10.0, 20.0, 30.0, 999.0}) {
            SwellDirection = direction;
            SeaWaveHeight = height;
            EvaluateShoreHeights();
            coast.EvaluateShoreHeights(direction, height);
            QVERIFY(SameBits(coast.maxShoreHeight, MaxShoreHeight));
            for (int i = 0; i < SegmentCount; ++i)
                QVERIFY2(SameBits(coast.shoreHeights[i], ShoreHeights[i]),
                         qPrintable(
                             QStringLiteral("%1/%2 segment %3").arg(direction).arg(height).arg(i)));
        }
    }
}

void LoadedCoastTest::shelterScalesWhatGetsThrough_data()
{
    QTest::addColumn<double>("sheltered");
    QTest::addColumn<double>("expected");
    // Segment facing 270 under a swell from 270 of 10 at sea: 5 on the open beach.
    QTest::newRow("open") << 0.0 << 5.0;
    QTest::newRow("sheltered") << 1.0 << 0.0;
    QTest::newRow("half") << 0.5 << 2.5;
    QTest::newRow("a quarter stopped") << 0.25 << 3.75;
}

void LoadedCoastTest::shelterScalesWhatGetsThrough()
{
    QFETCH(double, sheltered);
    QFETCH(double, expected);

    LoadedCoast coast = CoastWithBearings({270.0, 90.0});
    coast.sheltered = {sheltered, 1.0};
    coast.EvaluateShoreHeights(270, 10);
    QCOMPARE(coast.shoreHeights[0], expected);
    QCOMPARE(coast.maxShoreHeight, expected);
    // The beach facing away and fully sheltered gets nothing, not a negative height.
    QVERIFY(SameBits(coast.shoreHeights[1], 0.0));
    QCOMPARE(coast.bearingOffsets[1], 180.0);
}

void LoadedCoastTest::beachShelteredOnTheNextSwellGetsNothing()
{
    // The tables still hold the open beach's height from the swell before.
    LoadedCoast coast = CoastWithBearings({270.0, 250.0});
    coast.EvaluateShoreHeights(270, 10);
    QCOMPARE(coast.shoreHeights[0], 5.0);
    coast.sheltered = {1.0, 0.0};
    coast.EvaluateShoreHeights(260, 10);
    QVERIFY(SameBits(coast.shoreHeights[0], 0.0));
    QCOMPARE(coast.bearingOffsets[0], -10.0);
    QCOMPARE(coast.maxShoreHeight, coast.shoreHeights[1]);
    QVERIFY(coast.shoreHeights[1] > 4.9);
}

void LoadedCoastTest::laterEqualHeightDoesNotTakeOver()
{
    // Every height is zero, some negative zero: the maximum stays the positive zero it starts at.
    LoadedCoast coast = CoastWithBearings({0.0, 90.0, 180.0});
    coast.sheltered = {1.0, 0.0, 1.0};
    coast.EvaluateShoreHeights(180, 0);
    QVERIFY(SameBits(coast.maxShoreHeight, 0.0));
    QVERIFY(std::signbit(coast.shoreHeights[1]) || coast.shoreHeights[1] == 0.0);
}

void LoadedCoastTest::loadedCoastEvaluatesItsOwnTables()
{
    LoadedCoast coast = CoastWithBearings({200.0, 250.0, 300.0, 340.0});
    coast.EvaluateShoreHeights(250, 30);
    QCOMPARE(coast.maxShoreHeight, 15.0);
    QCOMPARE(coast.bearingOffsets[3], -90.0);
    QVERIFY(std::fabs(coast.shoreHeights[3]) < 1e-12);
    QVERIFY(std::fabs(coast.shoreHeights[0] - 15 * std::cos(50 * M_PI / 180)) < 1e-12);
    QCOMPARE(coast.sheltered, std::vector<double>(4, 0.0));
}

void LoadedCoastTest::heightsFromOneDirectionKeepEveryBit_data()
{
    QTest::addColumn<double>("direction");
    QTest::addColumn<double>("height");

    QTest::newRow("270 at 30") << 270.0 << 30.0;
    QTest::newRow("185 at 2.4") << 185.0 << 2.4;
    QTest::newRow("0 at 0.37") << 0.0 << 0.37;
    QTest::newRow("359.5 at 1000") << 359.5 << 1000.0;
    QTest::newRow("nothing at sea") << 200.0 << 0.0;
}

// Many heights from one direction: the cosines worked out once give the bits of the evaluation
// in one step, sheltered, partly sheltered and open segments alike, facing away included.
void LoadedCoastTest::heightsFromOneDirectionKeepEveryBit()
{
    QFETCH(double, direction);
    QFETCH(double, height);

    std::vector<double> bearings;
    for (int i = 0; i < SegmentCount; ++i)
        bearings.push_back(BeachBearings[i]);
    for (double b : {1.0, 90.0, 179.5, 360.0})
        bearings.push_back(b);
    LoadedCoast oneStep = CoastWithBearings(bearings);
    for (std::size_t i = 0; i < oneStep.size(); ++i)
        oneStep.sheltered[i] = i % 3 == 0 ? 1.0 : i % 3 == 1 ? 0.0 : 0.25 * double(i % 4);
    LoadedCoast twoSteps = oneStep;

    oneStep.EvaluateShoreHeights(direction, height);
    twoSteps.EvaluateDirection(direction);
    twoSteps.EvaluateHeights(height + 1); // another height first: the cosines stay
    twoSteps.EvaluateHeights(height);
    QVERIFY(SameBits(twoSteps.maxShoreHeight, oneStep.maxShoreHeight));
    for (std::size_t i = 0; i < oneStep.size(); ++i) {
        QVERIFY2(SameBits(twoSteps.shoreHeights[i], oneStep.shoreHeights[i]),
                 qPrintable(QString::number(i)));
        QVERIFY(SameBits(twoSteps.bearingOffsets[i], oneStep.bearingOffsets[i]));
    }
}

QTEST_APPLESS_MAIN(LoadedCoastTest)
#include "LoadedCoastTest.moc"
