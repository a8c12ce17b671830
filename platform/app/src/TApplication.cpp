#include "TApplication.h"

#include "DisplayCheck.h"
#include "ErrorBoxText.h"
#include "Exception.h"
#include "LocaleSeparator.h"
#include "PlatformLog.h"
#include "StartUpMessages.h"
#include "TForm.h"
#include "TerminationSignals.h"

#include <QApplication>
#include <QFileInfo>
#include <QMessageBox>
#include <QThread>

#include <cstdlib>

#include <malloc.h>

namespace {

// The last line of defence: an exception thrown from a paint or other event that is not one of
// the program's handlers is shown like a handler's and the loop goes on.
class GuardedApplication : public QApplication
{
  public:
    using QApplication::QApplication;

    bool notify(QObject *receiver, QEvent *event) override
    {
        try {
            return QApplication::notify(receiver, event);
        } catch (const std::exception &error) {
            Application->ShowException(error);
        } catch (...) {
            Application->ShowException(Exception("An unknown error occurred"));
        }
        return false;
    }
};

std::string EnvironmentVariable(const char *name)
{
    const char *value = std::getenv(name);
    return value ? value : "";
}

std::vector<std::string> ArgumentList(int argc, char **argv)
{
    std::vector<std::string> arguments;
    for (int i = 1; i < argc; ++i)
        arguments.emplace_back(argv[i]);
    return arguments;
}

std::string ProgramName(const char *argv0)
{
    QString path = QCoreApplication::applicationFilePath();
    if (path.isEmpty() && argv0)
        path = QString::fromLocal8Bit(argv0);
    return QFileInfo(path).completeBaseName().toStdString();
}

void PresentInMessageBox(const std::string &title, const std::string &text)
{
    if (!qobject_cast<QApplication *>(QCoreApplication::instance())) {
        PlatformWarning(QString::fromStdString(title + ": " + text));
        return;
    }
    QMessageBox box(QMessageBox::Critical, QString::fromStdString(title),
                    QString::fromStdString(text), QMessageBox::Ok);
    box.exec();
}

class DepthGuard
{
  public:
    explicit DepthGuard(int &counter) : counter(counter) { ++counter; }
    ~DepthGuard() { --counter; }

  private:
    int &counter;
};

TApplication TheApplication;

} // namespace

TApplication *Application = &TheApplication;

TApplication::TApplication() : presenter(PresentInMessageBox) {}

TApplication::~TApplication()
{
    // This object goes among the last static objects, after Qt's own globals: Run or exit()
    // has released the forms by now (see ArrangeReleaseAtExit), and whatever is left, from an
    // exit() before the loop ever ran, is left to the system, since destroying a widget now
    // would reach into Qt's destroyed state.
    for (auto &form : forms)
        (void)form.release();
    (void)ownApplication.release();
}

void TApplication::Initialize(int &argc, char **argv)
{
    const std::vector<std::string> arguments = ArgumentList(argc, argv);
    if (!QCoreApplication::instance()) {
        // Qt's threads (the X event reader, D-Bus) and the picture's decode would each get a
        // malloc arena of their own; for a few mostly idle threads one shared heap is smaller.
        mallopt(M_ARENA_MAX, 1);
        const std::string programName = argc > 0 ? argv[0] : "swellchart";
        // Only a display nobody named is plain beforehand; whether the named one answers is asked
        // only if Qt cannot open it, which spares every good start a connection of its own.
        const auto anyServerAnswers = [](const std::string &) { return true; };
        if (const std::string problem =
                DisplayProblem(EnvironmentVariable, arguments, anyServerAnswers);
            !problem.empty()) {
            PlatformWarning(QString::fromStdString(programName + ": " + problem));
            std::exit(EXIT_FAILURE);
        }
        const StartUpMessages guard(programName, [&arguments] {
            return DisplayProblem(EnvironmentVariable, arguments, XServerAnswers);
        });
        ownApplication = std::make_unique<GuardedApplication>(argc, argv);
    }
    QApplication::setQuitOnLastWindowClosed(false);
    Title = ProgramName(argc > 0 ? argv[0] : nullptr);
    showState = ShowStateFromArguments(arguments);
    FollowLocaleDecimalSeparator();
}

void TApplication::AddForm(std::unique_ptr<TForm> form)
{
    TForm *added = form.get();
    added->HandlerFailed = [this](const std::exception &error) { ShowException(error); };
    added->Closed = [this, added] {
        if (MainForm() == added)
            Terminate();
    };
    forms.push_back(std::move(form));
}

TForm *TApplication::MainForm() const
{
    return forms.empty() ? nullptr : forms.front().get();
}

void TApplication::Run()
{
    terminated = false;
    if (TForm *mainForm = MainForm()) {
        ArrangeReleaseAtExit();
        CloseOnTerminationSignals([mainForm] { mainForm->Close(); });
        mainForm->ShowAs(showState);
        if (!terminated)
            QApplication::exec();
        CloseOnTerminationSignals(nullptr);
    }
    ReleaseForms();
    ownApplication.reset();
}

void TApplication::ProcessMessages()
{
    if (messageDepth >= MaxMessageDepth)
        return;
    DepthGuard guard(messageDepth);
    QCoreApplication::processEvents();
}

void TApplication::Terminate()
{
    terminated = true;
    QCoreApplication::quit();
}

void TApplication::ShowException(const std::exception &error)
{
    const auto *own = dynamic_cast<const Exception *>(&error);
    waitingErrors.push_back(ErrorBoxText(own ? own->Message() : std::string(error.what())));
    // A box is modal and runs its own loop, in which more handlers can fail: their messages wait
    // for it to close and follow one at a time, so boxes never stack.
    if (presenting)
        return;
    DepthGuard guard(presenting);
    while (!waitingErrors.empty()) {
        const std::string text = std::move(waitingErrors.front());
        waitingErrors.pop_front();
        presenter(Title, text);
    }
}

void TApplication::SetExceptionPresenter(ExceptionPresenter newPresenter)
{
    presenter = newPresenter ? std::move(newPresenter) : PresentInMessageBox;
}

// exit() may end the process while the loop runs: Qt's X11 code calls it when the display goes
// away, and a handler may call it. The static objects then go in the reverse order of their making,
// so Qt's GUI globals, made after this object, are gone before its destructor runs, and a widget
// destroyed then crashes. A function given to atexit() runs before every static object made
// before it was given, so it is given once the window and Qt's globals exist, just before the
// loop starts.
void TApplication::ArrangeReleaseAtExit()
{
    static const bool arranged = std::atexit(ReleaseAtExit) == 0;
    (void)arranged;
}

// Widgets may only be destroyed on their own thread; an exit() from any other leaves them to the
// system.
void TApplication::ReleaseAtExit()
{
    const QCoreApplication *application = QCoreApplication::instance();
    if (application && QThread::currentThread() == application->thread())
        TheApplication.ReleaseForms();
}

void TApplication::ReleaseForms()
{
    while (!forms.empty())
        forms.pop_back();
}
