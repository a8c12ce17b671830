#include "SwellWindows.h"

#include <QTest>

#include <initializer_list>
#include <utility>

Q_DECLARE_METATYPE(OpenDirections)

class SwellWindowsTest : public QObject
{
    Q_OBJECT

  private slots:
    void rangesText_data();
    void rangesText();
};

namespace {

OpenDirections Open(std::initializer_list<std::pair<int, int>> ranges)
{
    OpenDirections open;
    for (auto [first, last] : ranges)
        for (int d = first; d <= last; ++d)
            open[d] = true;
    return open;
}

} // namespace

void SwellWindowsTest::rangesText_data()
{
    QTest::addColumn<OpenDirections>("open");
    QTest::addColumn<QString>("text");

    QTest::newRow("one range") << Open({{212, 300}}) << "212-300";
    QTest::newRow("across north first") << Open({{0, 20}, {40, 61}, {355, 359}}) << "355-20;40-61";
    QTest::newRow("one degree alone") << Open({{45, 45}}) << "45";
    QTest::newRow("north alone") << Open({{0, 0}}) << "0";
    QTest::newRow("359 and 0") << Open({{0, 0}, {359, 359}}) << "359-0";
    QTest::newRow("up to 359") << Open({{300, 359}}) << "300-359";
    QTest::newRow("from 0") << Open({{0, 90}}) << "0-90";
    QTest::newRow("every direction") << Open({{0, 359}}) << "0-359";
    QTest::newRow("all but one") << Open({{0, 99}, {101, 359}}) << "101-99";
    QTest::newRow("none") << OpenDirections() << "";
    QTest::newRow("three apart") << Open({{10, 12}, {14, 14}, {200, 210}}) << "10-12;14;200-210";
}

void SwellWindowsTest::rangesText()
{
    QFETCH(OpenDirections, open);
    QFETCH(QString, text);
    QCOMPARE(QString::fromStdString(OpenRangesText(open)), text);
}

QTEST_APPLESS_MAIN(SwellWindowsTest)
#include "SwellWindowsTest.moc"
