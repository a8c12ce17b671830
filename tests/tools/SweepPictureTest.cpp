#include "SweepPicture.h"
#include "SweepCommand.h"

#include <QImage>
#include <QTemporaryDir>
#include <QTest>

#include <sstream>

namespace {

// Runs `sweep --output` into a fresh folder and reads the PNG back.
QImage SweepPicture(double height)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("sweep.png"));
    std::ostringstream out;
    std::ostringstream err;
    const int status =
        RunSweepCommand({"--height", QString::number(height), "--output", path}, out, err);
    if (status != 0 || !out.str().empty() || !err.str().empty())
        qFatal("sweep --output failed (%d): %s", status, err.str().c_str());
    return QImage(path);
}

QRgb CellColour(const QImage &image, int direction, int segment)
{
    return image.pixel(SweepCellRect(direction - 180, segment).center());
}

// Dark pixels in an area that holds only text on the light background.
int InkIn(const QImage &image, const QRect &area)
{
    int ink = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            ink += qGray(image.pixel(x, y)) < 128;
    return ink;
}

} // namespace

class SweepPictureTest : public QObject
{
    Q_OBJECT

  private slots:
    void isThePictureOfTheGrid();
    void cellColours_data();
    void cellColours();
    void lowSeaIsBlackEverywhere_data();
    void lowSeaIsBlackEverywhere();
    void legendShowsTheRamp_data();
    void legendShowsTheRamp();
    void axesAndLegendAreLabelled();
};

void SweepPictureTest::isThePictureOfTheGrid()
{
    const QImage image = SweepPicture(30);
    QCOMPARE(image.size(), QSize(SweepLayout::Width, SweepLayout::Height));
    const QRect picture = image.rect();
    QVERIFY(picture.contains(SweepCellRect(0, 0)));
    QVERIFY(picture.contains(SweepCellRect(120, 30)));
    QVERIFY(picture.contains(SweepLegendRect()));
    QVERIFY(!SweepLegendRect().intersects(SweepCellRect(120, 0)));
}

void SweepPictureTest::cellColours_data()
{
    QTest::addColumn<double>("height");
    QTest::addColumn<int>("direction");
    QTest::addColumn<int>("segment");
    QTest::addColumn<QColor>("colour");

    // At 270 and 30 the largest height truncates to 14.
    QTest::newRow("west: segment 2 is 2 of 14, blue") << 30.0 << 270 << 2 << QColor(0, 0, 255);
    QTest::newRow("west: segment 21 is 2 of 14, blue") << 30.0 << 270 << 21 << QColor(0, 0, 255);
    QTest::newRow("west: segment 19 is the largest, white")
        << 30.0 << 270 << 19 << QColor(255, 255, 255);
    QTest::newRow("west: segment 14 is 9 of 14") << 30.0 << 270 << 14 << QColor(255, 127, 0);
    QTest::newRow("south: segment 21 faces away, black") << 30.0 << 180 << 21 << QColor(0, 0, 0);
    // At 185 and 10 the largest height truncates to 4.
    QTest::newRow("185: segment 4 is 3 of 4") << 10.0 << 185 << 4 << QColor(255, 0, 64);
    QTest::newRow("185: segment 10 is 2 of 4") << 10.0 << 185 << 10 << QColor(128, 255, 0);
    QTest::newRow("185: segment 13 is 1 of 4") << 10.0 << 185 << 13 << QColor(0, 192, 255);
    QTest::newRow("185: segment 2 is the largest") << 10.0 << 185 << 2 << QColor(255, 255, 255);
    // Just below 3 in the model, so 2 of 4.
    QTest::newRow("west at 10: segment 14") << 10.0 << 270 << 14 << QColor(128, 255, 0);
}

void SweepPictureTest::cellColours()
{
    QFETCH(double, height);
    QFETCH(int, direction);
    QFETCH(int, segment);
    QFETCH(QColor, colour);

    const QImage image = SweepPicture(height);
    QCOMPARE(QColor(CellColour(image, direction, segment)), colour);
}

void SweepPictureTest::lowSeaIsBlackEverywhere_data()
{
    QTest::addColumn<double>("height");
    QTest::newRow("calm") << 0.0;
    QTest::newRow("1") << 1.0;
    QTest::newRow("2") << 2.0;
}

void SweepPictureTest::lowSeaIsBlackEverywhere()
{
    QFETCH(double, height);

    // Every largest height stays below 1 and truncates to 0, and so does every segment's.
    const QImage image = SweepPicture(height);
    for (int direction = 180; direction <= 300; ++direction)
        for (int segment = 0; segment < 31; ++segment)
            QCOMPARE(QColor(CellColour(image, direction, segment)), QColor(Qt::black));
}

void SweepPictureTest::legendShowsTheRamp_data()
{
    QTest::addColumn<int>("step");
    QTest::addColumn<QColor>("colour");

    // The bar has 448 steps, so each of the ramp's seven bands spans 64 columns.
    QTest::newRow("no height") << 0 << QColor(0, 0, 0);
    QTest::newRow("blue") << 64 << QColor(0, 0, 255);
    QTest::newRow("cyan") << 128 << QColor(0, 255, 255);
    QTest::newRow("green") << 192 << QColor(0, 255, 0);
    QTest::newRow("yellow") << 256 << QColor(255, 255, 0);
    QTest::newRow("red") << 320 << QColor(255, 0, 0);
    QTest::newRow("magenta") << 384 << QColor(255, 0, 255);
    QTest::newRow("largest") << 448 << QColor(255, 255, 255);
}

void SweepPictureTest::legendShowsTheRamp()
{
    QFETCH(int, step);
    QFETCH(QColor, colour);

    const QImage image = SweepPicture(30);
    const QRect bar = SweepLegendRect();
    QCOMPARE(bar.width(), 449);
    QCOMPARE(QColor(image.pixel(bar.left() + step, bar.center().y())), colour);
}

void SweepPictureTest::axesAndLegendAreLabelled()
{
    const QImage image = SweepPicture(30);
    const QRect cells = SweepCellRect(0, 0).united(SweepCellRect(120, 30));
    const QRect bar = SweepLegendRect();

    const QRect directionLabels(0, cells.top(), cells.left(), cells.height());
    const QRect segmentLabels(cells.left(), 0, cells.width(), cells.top());
    const QRect legendLabels(0, bar.bottom() + 1, image.width(), image.height() - bar.bottom() - 1);
    QVERIFY(InkIn(image, directionLabels) > 100);
    QVERIFY(InkIn(image, segmentLabels) > 100);
    QVERIFY(InkIn(image, legendLabels) > 100);
}

QTEST_MAIN(SweepPictureTest)
#include "SweepPictureTest.moc"
