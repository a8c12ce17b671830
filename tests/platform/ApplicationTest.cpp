/*
 * Checks the shared Application object: its title, how it reports exceptions, its main loop and
 * its message handling. Because that object lives through all the tests, init sets a presenter
 * that records errors in shown, and cleanup removes it again. Tests that need a running loop post
 * their steps with a zero timer before Run, and close the main form from there so that Run
 * returns.
 */
#include "Exception.h"
#include "FormWindow.h"
#include "LocaleSeparator.h"
#include "NumberText.h"
#include "TApplication.h"
#include "TButton.h"
#include "TForm.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QPointer>
#include <QtTest>

#include <stdexcept>

namespace {

struct ShownError
{
    std::string Title;
    std::string Text;
};

// A main window with a button whose handler fails.
class FailingForm : public TForm
{
  public:
    FailingForm()
    {
        auto button = std::make_unique<TButton>(*this);
        // The form takes ownership on the next line, so only this plain pointer is kept. It is
        // valid as long as the form is.
        Button = button.get();
        AddControl(std::move(button));
        Button->OnClick = [](TObject *) { throw Exception("The disk is full"); };
        OnShow = [this](TObject *) { ++Shows; };
    }
    TButton *Button = nullptr;
    int Shows = 0;
};

} // namespace

class ApplicationTest : public QObject
{
    Q_OBJECT

    std::vector<ShownError> shown;

  private slots:
    void init()
    {
        shown.clear();
        Application->SetExceptionPresenter(
            [this](const std::string &title, const std::string &text) {
                shown.push_back({title, text});
            });
    }
    // The presenter captures this test object, so it must not stay set after the test.
    void cleanup() { Application->SetExceptionPresenter(nullptr); }

    void titleIsTheProgramNameWithoutExtension()
    {
        QCOMPARE(Application->Title, std::string("platform_application"));
    }

    // Only a text without a full stop gets one, so the second message keeps its single one.
    // Exceptions from the standard library are accepted as well.
    void showExceptionAddsFullStopUnderTitle()
    {
        Application->ShowException(Exception("Cannot read the picture"));
        Application->ShowException(std::runtime_error("Out of range."));
        QCOMPARE(int(shown.size()), 2);
        QCOMPARE(shown[0].Title, std::string("platform_application"));
        QCOMPARE(shown[0].Text, std::string("Cannot read the picture."));
        QCOMPARE(shown[1].Text, std::string("Out of range."));
    }

    void errorBoxHasErrorIconAndOneOkButton()
    {
        // Without a presenter the error goes to a real message box.
        Application->SetExceptionPresenter(nullptr);
        Application->Title = "swellchart";
        QString title, text;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QMessageBox::StandardButtons buttons;
        QTimer closer;
        QObject::connect(&closer, &QTimer::timeout, [&] {
            // ShowException blocks in the box's own loop, so a timer has to read and close it. The
            // values are copied out here because the box is gone afterwards; ticks before it
            // appears find no modal widget and do nothing.
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                title = box->windowTitle();
                text = box->text();
                icon = box->icon();
                buttons = box->standardButtons();
                box->button(QMessageBox::Ok)->click();
            }
        });
        closer.start(0);
        Application->ShowException(Exception("Disk full"));
        closer.stop();
        // Put back before the comparisons, which return from the test when they fail; other tests
        // expect this title.
        Application->Title = "platform_application";
        QCOMPARE(title, QString("swellchart"));
        QCOMPARE(text, QString("Disk full."));
        QCOMPARE(icon, QMessageBox::Critical);
        QCOMPARE(buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    }

    void failingHandlerIsShownAndTheLoopCarriesOn()
    {
        FailingForm *form = nullptr;
        Application->CreateForm(form);
        QCOMPARE(Application->MainForm(), static_cast<TForm *>(form));
        // Becomes null by itself when the window is deleted, which is how the end of the test sees
        // that the form was released.
        QPointer<QWidget> window = form->Window();
        bool ranAfterFailure = false;

        QTimer::singleShot(0, [&] {
            // The exception must not leave Click, or the second click and the timer behind it
            // would not be reached.
            form->Button->Click();
            form->Button->Click();
            // Runs on a later turn of the loop, which proves that the loop survived both failures.
            QTimer::singleShot(0, [&] {
                ranAfterFailure = true;
                QVERIFY(window->isVisible());
                form->Close(); // closing the main window ends the loop
            });
        });
        Application->Run();

        QVERIFY(ranAfterFailure);
        QCOMPARE(int(shown.size()), 2);
        QCOMPARE(shown[0].Text, std::string("The disk is full."));
        QVERIFY(window.isNull()); // the application released its forms
        QCOMPARE(Application->MainForm(), nullptr);
    }

    void runRaisesOnShowOnce()
    {
        FailingForm *form = nullptr;
        Application->CreateForm(form);
        // Tells a callback that never ran apart from a form that was never shown, which would give
        // 0.
        int shows = -1;
        QTimer::singleShot(0, [&] {
            // Read while the form still exists, since Run releases it before returning.
            shows = form->Shows;
            form->Close();
        });
        Application->Run();
        QCOMPARE(shows, 1);
    }

    void processMessagesDispatchesWhatIsWaiting()
    {
        bool ran = false;
        QMetaObject::invokeMethod(
            qApp, [&] { ran = true; }, Qt::QueuedConnection);
        // A queued call waits for the event loop even within the same thread.
        QVERIFY(!ran);
        Application->ProcessMessages();
        QVERIFY(ran);
    }

    // Each step posts the next and then processes messages, which runs that next step inside
    // itself. Without a limit this would go on until the stack is used up.
    void processMessagesNestsOnlySoDeep()
    {
        int depth = 0, deepest = 0;
        bool stop = false;
        std::function<void()> step = [&] {
            ++depth;
            deepest = std::max(deepest, depth);
            if (!stop)
                QMetaObject::invokeMethod(qApp, step, Qt::QueuedConnection);
            Application->ProcessMessages();
            --depth;
        };
        step();
        stop = true;
        QCoreApplication::processEvents(); // the last posted step runs once at the top level
        // The first step is called directly, outside any ProcessMessages, which accounts for the
        // extra one.
        QCOMPARE(deepest, TApplication::MaxMessageDepth + 1);
        // Each nested step has returned and undone its own count.
        QCOMPARE(depth, 0);
    }

    void decimalSeparatorIsReadAgainWhenTheLocaleChanges()
    {
        QCOMPARE(DecimalSeparator, DecimalSeparatorOf(QLocale::system()));
        // A wrong value is planted so that the check below passes only if the event makes the
        // separator be read again.
        DecimalSeparator = '#';
        QEvent change(QEvent::LocaleChange);
        QCoreApplication::sendEvent(qApp, &change);
        QCOMPARE(DecimalSeparator, DecimalSeparatorOf(QLocale::system()));
    }
};

int main(int argc, char *argv[])
{
    // Made here, not by Initialize, so that it outlives each test's Run.
    QApplication application(argc, argv);
    // Initialize comes after the QApplication above exists and before any test uses Application.
    Application->Initialize(argc, argv);
    ApplicationTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "ApplicationTest.moc"
