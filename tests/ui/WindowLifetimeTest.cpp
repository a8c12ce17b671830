// Once the main window is gone nothing points at it: a tool or a test that builds another window
// afterwards draws on that one, never on a destroyed surface.
#include "CoastChart.h"
#include "TApplication.h"
#include "WindowFixture.h"

#include <QTimer>
#include <QtTest>

class WindowLifetimeTest : public QObject
{
    Q_OBJECT

  private slots:
    void destroyedWindowLeavesNoReferences()
    {
        auto form = BuildWindow();
        QVERIFY(ShowWindow(*form));
        QCOMPARE(Form1, form.get());
        QCOMPARE(ChartCanvas, form->Canvas);
        form.reset();
        QCOMPARE(Form1, nullptr);
        QCOMPARE(ChartCanvas, nullptr);
    }

    // The application releases its forms when its loop ends, as the program and the tools do.
    void windowReleasedByTheApplicationLeavesNoReferences()
    {
        Application->CreateForm(Form1);
        QVERIFY(Form1);
        QCOMPARE(ChartCanvas, Form1->Canvas);
        QTimer::singleShot(0, [] { Form1->Close(); });
        Application->Run();
        QCOMPARE(Form1, nullptr);
        QCOMPARE(ChartCanvas, nullptr);
    }

    // An older window going after a newer one was built leaves the newer one's references.
    void olderWindowGoingKeepsTheNewerOne()
    {
        auto older = BuildWindow();
        auto newer = BuildWindow();
        older.reset();
        QCOMPARE(Form1, newer.get());
        QCOMPARE(ChartCanvas, newer->Canvas);
    }

    // A second window, built once the first is gone, draws on its own surface.
    void secondWindowDrawsOnItsOwnSurface()
    {
        auto first = BuildWindow();
        QVERIFY(ShowWindow(*first));
        first.reset();

        auto second = BuildWindow();
        QVERIFY(ShowWindow(*second));
        QVERIFY(ChartIsEmpty(*second));
        second->ButtonPlotBeachAngles->Click();
        QCOMPARE(ChartPixel(*second, BeachLineOfSegment4), Yellow);
    }
};

QTEST_MAIN(WindowLifetimeTest)
#include "WindowLifetimeTest.moc"
