#include "ProgressLine.h"

#include <csignal>
#include <cstdio>
#include <unistd.h>

ProgressLine::ProgressLine(std::string program)
    : program(std::move(program)), shown(isatty(STDERR_FILENO) == 1)
{
}

ProgressLine::~ProgressLine()
{
    if (shown && !lastText.empty()) {
        std::fputs("\r\033[K", stderr);
        std::fflush(stderr);
    }
}

void ProgressLine::operator()(const char *what, std::size_t done, std::size_t total)
{
    if (!shown)
        return;
    std::string text = program + ": " + what;
    if (total > 1)
        text += " " + std::to_string(total ? done * 100 / total : 100) + "%";
    else
        text += "...";
    if (text == lastText)
        return;
    lastText = text;
    std::fprintf(stderr, "\r\033[K%s", text.c_str());
    std::fflush(stderr);
}

HeldInterrupts::HeldInterrupts()
{
    sigset_t hold;
    sigemptyset(&hold);
    for (int signal : {SIGINT, SIGTERM, SIGHUP, SIGQUIT})
        sigaddset(&hold, signal);
    sigprocmask(SIG_BLOCK, &hold, &saved);
}

HeldInterrupts::~HeldInterrupts()
{
    sigprocmask(SIG_SETMASK, &saved, nullptr);
}
