#include "CoastChart.h"
#include "CoastModel.h"
#include "CoastWindowFixture.h"
#include "FormWindow.h"
#include "TApplication.h"

#include <QFrame>
#include <QPushButton>
#include <QtTest>

// Opening a coast file while the window goes on answering: the window shows at once, a panel
// tells how far the opening has come, Cancel or Esc stops it and leaves the window as it was,
// and a newer opening takes the place of one under way.
class OpeningInBackgroundTest : public QObject
{
    Q_OBJECT

    std::vector<QString> boxes;

    static QString CaptionFor(const QString &file) { return Utf8("TORVALE \u2014 ") + file; }

  private slots:
    void init()
    {
        boxes.clear();
        Application->SetExceptionPresenter(
            [this](const std::string &, const std::string &text) { boxes.push_back(Utf8(text)); });
    }
    void cleanup() { Application->SetExceptionPresenter(nullptr); }

    // The window named on the command line is on the screen before its coast is read: shown,
    // it is still the built-in window; the coast follows, and no panel is left.
    void windowShowsBeforeTheCoast()
    {
        CoastToOpenAtStart = ReadWhole(TestCoast("half-moon-bay.geojson"));
        auto form = BuildWindow();
        form->Show();
        // No turn of the event loop yet: the opening cannot have ended.
        QVERIFY(form->Map->OpeningCoast());
        QVERIFY(Form1->Map->Coast() == nullptr);
        QCOMPARE(Utf8(form->Caption), QString("TORVALE"));

        QTRY_COMPARE(Utf8(form->Caption), CaptionFor("half-moon-bay.geojson"));
        QVERIFY(!form->ProgressShown());
        QVERIFY(!form->Map->OpeningCoast());
        QVERIFY(Form1->Map->Coast() != nullptr);
        QVERIFY(std::string(form->EditBoxMaxAmp->Text) != "");
        QVERIFY(boxes.empty());
    }

    // Cancelled, by the panel's button or by Esc wherever the keyboard is, the opening leaves
    // the window exactly as it was, over the built-in coast or another coast file, even once its
    // work has ended.
    void cancelLeavesTheWindow_data()
    {
        QTest::addColumn<QString>("shown"); // empty: the built-in coast
        QTest::addColumn<bool>("byEscape");
        QTest::newRow("built-in, Esc") << QString() << true;
        QTest::newRow("built-in, Cancel") << QString() << false;
        QTest::newRow("coast file, Esc") << QString("cromer.geojson") << true;
        QTest::newRow("coast file, Cancel") << QString("cromer.geojson") << false;
    }
    void cancelLeavesTheWindow()
    {
        QFETCH(QString, shown);
        QFETCH(bool, byEscape);
        auto form = BuildWindow();
        QVERIFY(ShowWindow(*form));
        MoveSliderTo(form->TrackBarWaveHeight, 30);
        if (!shown.isEmpty()) {
            std::string error;
            QVERIFY2(form->Map->OpenCoast(ReadWhole(TestCoast(shown)), error), error.c_str());
        }
        const WindowLook before = WindowLook::Of(*form);

        form->Map->StartOpeningCoast(ReadWhole(TestCoast("monterey-bay.geojson")));
        QVERIFY(form->ProgressShown());
        if (byEscape) {
            QTest::keyClick(form->TrackBarWindDirection->Widget(), Qt::Key_Escape);
        } else {
            auto *panel = form->Window()->findChild<QFrame *>("ProgressPanel");
            QVERIFY(panel);
            QTest::mouseClick(panel->findChild<QPushButton *>(), Qt::LeftButton);
        }
        QVERIFY(!form->Map->OpeningCoast());
        QVERIFY(!form->ProgressShown());

        QTRY_VERIFY(form->Map->OpeningsEnded());
        QApplication::processEvents();
        CompareLooks(WindowLook::Of(*form), before);
        QVERIFY(!QTest::currentTestFailed());
        QVERIFY(boxes.empty());
        // The window still answers: the slider turns the swell on the coast it shows.
        QTest::keyClick(form->TrackBarWindDirection->Widget(), Qt::Key_Right);
        QTRY_VERIFY(std::string(form->EditBoxSwellDirection->Text) != before.direction);
    }

    // A second file asked for while the first is read (a second drop, Ctrl+O again) wins: the
    // first is cancelled, and its end, whenever it comes, shows nothing.
    void newerOpeningWins()
    {
        auto form = BuildWindow();
        QVERIFY(ShowWindow(*form));
        form->Map->StartOpeningCoast(ReadWhole(TestCoast("monterey-bay.geojson")));
        form->Map->StartOpeningCoast(ReadWhole(TestCoast("lennox-head.geojson")));
        QTRY_COMPARE(Utf8(form->Caption), CaptionFor("lennox-head.geojson"));
        QTRY_VERIFY(form->Map->OpeningsEnded());
        QApplication::processEvents();
        QCOMPARE(Utf8(form->Caption), CaptionFor("lennox-head.geojson"));
        QCOMPARE(Form1->Map->Coast()->coast.name, std::string("lennox-head.geojson"));
        QVERIFY(boxes.empty());
    }

    // A window closed while a coast is read waits for the reading to stop, and nothing of it
    // comes after.
    void closingWhileOpening()
    {
        auto form = BuildWindow();
        QVERIFY(ShowWindow(*form));
        form->Map->StartOpeningCoast(ReadWhole(TestCoast("monterey-bay.geojson")));
        form.reset();
        QTest::qWait(50);
        QVERIFY(boxes.empty());
        QVERIFY(Form1 == nullptr);
        QVERIFY(ShownChart == nullptr);
    }
};

QTEST_MAIN(OpeningInBackgroundTest)
#include "OpeningInBackgroundTest.moc"
