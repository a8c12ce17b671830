// A control appears with its window whenever it is made: before the window is first shown,
// while the window is on screen, and while it is hidden between two showings. It keeps the
// bounds it was given.
#include "FormWindow.h"
#include "TEdit.h"
#include "TForm.h"

#include <QtTest>

class ControlShowingTest : public QObject
{
    Q_OBJECT

  private slots:
    void appearsWithItsWindow_data()
    {
        QTest::addColumn<bool>("showFirst");
        QTest::addColumn<bool>("hideAgain");
        QTest::newRow("made before the window is shown") << false << false;
        QTest::newRow("made while the window is shown") << true << false;
        QTest::newRow("made while the window is hidden again") << true << true;
    }
    void appearsWithItsWindow()
    {
        QFETCH(bool, showFirst);
        QFETCH(bool, hideAgain);
        TForm form;
        if (showFirst) {
            form.Show();
            QVERIFY(QTest::qWaitForWindowExposed(form.Window()));
        }
        if (hideAgain)
            form.Window()->hide();

        auto edit = std::make_unique<TEdit>(form);
        edit->SetBounds(12, 34, 56, 21);
        QWidget *box = edit->Widget();
        form.AddControl(std::move(edit));

        form.Show();
        QVERIFY(QTest::qWaitForWindowExposed(form.Window()));
        QVERIFY(box->isVisible());
        QCOMPARE(box->geometry(), QRect(12, 34, 56, 21));
    }
};

QTEST_MAIN(ControlShowingTest)
#include "ControlShowingTest.moc"
