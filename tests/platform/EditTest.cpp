// The edit box as the program writes it: a number wider than the box shows its leading digits,
// and writing the text the box already shows changes nothing, not even a repaint.
#include "FormWindow.h"
#include "TEdit.h"
#include "TForm.h"

#include <QLineEdit>
#include <QtTest>

namespace {

class PaintCount : public QObject
{
  public:
    explicit PaintCount(QWidget *widget) { widget->installEventFilter(this); }
    int Paints = 0;

  protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        Paints += event->type() == QEvent::Paint;
        return false;
    }
};

} // namespace

class EditTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<TForm> form;
    std::unique_ptr<TEdit> edit; // goes before its form, which holds its widget

    QLineEdit *Box() const { return static_cast<QLineEdit *>(edit->Widget()); }

    // Lets every repaint asked for so far happen.
    static void Settle()
    {
        for (int turn = 0; turn < 5; ++turn)
            QCoreApplication::processEvents();
    }

  private slots:
    void init()
    {
        form = std::make_unique<TForm>();
        form->Width = 300;
        form->Height = 200;
        edit = std::make_unique<TEdit>(*form);
        edit->SetBounds(10, 10, 60, 21);
        form->Show();
        QVERIFY(QTest::qWaitForWindowExposed(form->Window()));
    }
    void cleanup()
    {
        edit.reset();
        form.reset();
    }

    void wideNumberShowsItsLeadingDigits()
    {
        edit->Text = "14.9667773678112";
        QCOMPARE(Box()->cursorPosition(), 0);
        QCOMPARE(std::string(edit->Text), "14.9667773678112");
    }

    void sameTextAgainIsNotRepainted()
    {
        edit->Text = "270";
        Settle();
        PaintCount count(Box());
        edit->Text = "270";
        Settle();
        QCOMPARE(count.Paints, 0);
        edit->Text = "271";
        QTRY_VERIFY(count.Paints > 0);
    }

    // Writing the same text still puts the caret back at the start and drops a selection, as
    // writing any text does.
    void sameTextAgainStillResetsTheCaret_data()
    {
        QTest::addColumn<bool>("select");
        QTest::newRow("caret moved") << false;
        QTest::newRow("text selected") << true;
    }

    void sameTextAgainStillResetsTheCaret()
    {
        QFETCH(bool, select);
        edit->Text = "9.9571688128659";
        if (select)
            Box()->setSelection(0, 4);
        else
            Box()->setCursorPosition(5);
        edit->Text = "9.9571688128659";
        QCOMPARE(Box()->cursorPosition(), 0);
        QVERIFY(!Box()->hasSelectedText());
    }
};

QTEST_MAIN(EditTest)
#include "EditTest.moc"
