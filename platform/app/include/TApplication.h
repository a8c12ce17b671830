#pragma once
#include "ShowState.h"
#include "TObject.h"

#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class QApplication;
class TForm;

// The application object: starts the window system, owns the forms, runs the event loop and
// shows the errors that reach it.
class TApplication : public TObject
{
  public:
    // Shows an error box with its title and text. Tests put in one that does not block.
    using ExceptionPresenter =
        std::function<void(const std::string &title, const std::string &text)>;

    // ProcessMessages calls nested deeper than this return at once: a handler that processes
    // messages can let another handler in, but that cannot go on without end.
    static constexpr int MaxMessageDepth = 8;

    TApplication();
    ~TApplication() override;

    // Shown in the error box title. By default the program file's name without its extension.
    std::string Title;

    // Starts the window system for this process; takes main's arguments for the display
    // options. With no display to open, says so in one line on stderr and exits with 1.
    void Initialize(int &argc, char **argv);

    // Builds a form, hands it to the application and makes the first one the main window.
    template <class FormClass> void CreateForm(FormClass *&reference)
    {
        auto form = std::make_unique<FormClass>();
        reference = form.get();
        AddForm(std::move(form));
    }

    // Shows the main window and dispatches events until it closes; then releases the forms.
    // Should exit() end the process while the loop runs (Qt's X11 code calls it when the display
    // goes away), the forms are released first thing, while Qt's state is whole.
    void Run();

    // Dispatches the events waiting now, then returns.
    void ProcessMessages();

    // Ends the event loop at its next turn.
    void Terminate();

    // Shows an exception's message in the error box. While a box is open, later messages wait
    // and are shown one after another once it closes.
    void ShowException(const std::exception &error);

    void SetExceptionPresenter(ExceptionPresenter presenter);
    TForm *MainForm() const;

  private:
    void AddForm(std::unique_ptr<TForm> form);
    void ReleaseForms();
    static void ArrangeReleaseAtExit();
    static void ReleaseAtExit();

    std::unique_ptr<QApplication> ownApplication;
    std::vector<std::unique_ptr<TForm>> forms;
    ExceptionPresenter presenter;
    int messageDepth = 0;
    int presenting = 0;
    std::deque<std::string> waitingErrors;
    bool terminated = false;
    ShowState showState = ShowState::Normal;
};

extern TApplication *Application;
