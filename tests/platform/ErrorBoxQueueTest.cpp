#include "Exception.h"
#include "TApplication.h"
#include "TForm.h"
#include "TTrackBar.h"

#include <QApplication>
#include <QKeyEvent>
#include <QtTest>

#include <string>
#include <vector>

namespace {

// A form whose slider fails on every step, as a broken handler would under auto-repeat.
class FailingSliderForm : public TForm
{
  public:
    FailingSliderForm()
    {
        auto created = std::make_unique<TTrackBar>(*this);
        Slider = created.get();
        AddControl(std::move(created));
        Slider->SetBounds(10, 10, 273, 45);
        Slider->Max = 1000;
        Slider->TabOrder = 0;
        Slider->OnChange = [this](TObject *) {
            throw Exception("Step " + std::to_string(++Steps) + " failed");
        };
    }

    TTrackBar *Slider = nullptr;
    int Steps = 0;
};

} // namespace

class ErrorBoxQueueTest : public QObject
{
    Q_OBJECT

  private slots:
    void cleanup() { Application->SetExceptionPresenter(nullptr); }

    // Each box runs its own loop, as a modal box does, and the slider's queued steps fail inside
    // it: their messages must wait for the open box instead of opening boxes over it.
    void aBurstOfFailuresShowsOneBoxAtATime()
    {
        constexpr int Burst = 100;
        std::vector<std::string> shown;
        int open = 0, mostOpen = 0;
        Application->SetExceptionPresenter([&](const std::string &, const std::string &text) {
            ++open;
            mostOpen = std::max(mostOpen, open);
            QCoreApplication::processEvents(); // the box's own loop
            shown.push_back(text);
            --open;
        });

        FailingSliderForm *form = nullptr;
        Application->CreateForm(form);
        QTimer::singleShot(0, [&] {
            for (int i = 0; i < Burst; ++i)
                QCoreApplication::postEvent(
                    form->Slider->Widget(),
                    new QKeyEvent(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier));
            QTimer::singleShot(0, [&] { form->Close(); });
        });
        Application->Run();

        QCOMPARE(mostOpen, 1);
        QCOMPARE(int(shown.size()), Burst);
        for (int i = 0; i < Burst; ++i)
            QCOMPARE(shown[i], "Step " + std::to_string(i + 1) + " failed.");
    }

    void aFailureAfterTheBoxClosedOpensANewOne()
    {
        std::vector<std::string> shown;
        Application->SetExceptionPresenter(
            [&](const std::string &, const std::string &text) { shown.push_back(text); });
        Application->ShowException(Exception("First"));
        Application->ShowException(Exception("Second"));
        QCOMPARE(shown, (std::vector<std::string>{"First.", "Second."}));
    }
};

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    Application->Initialize(argc, argv);
    ErrorBoxQueueTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "ErrorBoxQueueTest.moc"
