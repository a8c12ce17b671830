#pragma once
#include <QString>
#include <QtGlobal>

#include <functional>
#include <string>
#include <vector>

// Holds back what Qt says while the application object opens the window system. Qt ends the
// process with abort() when it cannot open a display; this turns that end into one line on stderr
// and exit status 1. Everything Qt said on a good start is passed on when the guard goes.
class StartUpMessages
{
  public:
    // whyFailed is asked only once Qt has given up: the line to print, or empty to print what Qt
    // said instead. Looking into a failure costs a start that goes well nothing.
    StartUpMessages(std::string programName, std::function<std::string()> whyFailed);
    ~StartUpMessages();
    StartUpMessages(const StartUpMessages &) = delete;
    StartUpMessages &operator=(const StartUpMessages &) = delete;

  private:
    struct Held
    {
        QtMsgType type;
        std::string category;
        QString text;
    };

    static void Receive(QtMsgType type, const QMessageLogContext &context, const QString &text);
    [[noreturn]] void GiveUp(const QString &fatal) const;

    std::string programName;
    std::function<std::string()> whyFailed;
    QtMessageHandler previous;
    std::vector<Held> held;
};
