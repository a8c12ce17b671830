// The window a command lays a coast out for, read from its options in process: --size's width
// and height, and each way it is refused with a line naming it.
#include "ChartViewOptions.h"
#include "CommandLine.h"

#include <QTest>

class ChartViewOptionsTest : public QObject
{
    Q_OBJECT

  private slots:
    void defaultIsTheWindowsOwnSize()
    {
        ChartViewChoice choice;
        std::string error;
        QCOMPARE(ReadCommandLine("table", ChartViewOptionList(choice), {}, error), CliOutcome::Run);
        QCOMPARE(choice.size.width, LayoutClientSize().width);
        QCOMPARE(choice.size.height, LayoutClientSize().height);
        QVERIFY(choice.firstOption.empty());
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
            ReadCommandLine("table", ChartViewOptionList(choice), {"--size", value}, error);
        QCOMPARE(outcome == CliOutcome::Run, reads);
        QCOMPARE(choice.firstOption, std::string("size"));
        if (reads) {
            QCOMPARE(QSize(choice.size.width, choice.size.height), size);
        } else {
            QVERIFY2(error.starts_with("--size: '" + value.toStdString() + "'"), error.c_str());
            QCOMPARE(error.find('\n'), std::string::npos);
        }
    }
};

QTEST_GUILESS_MAIN(ChartViewOptionsTest)
#include "ChartViewOptionsTest.moc"
