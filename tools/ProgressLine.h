#pragma once
#include <csignal>
#include <cstddef>
#include <string>

// A progress line on stderr for long work, shown only when stderr is a terminal, so pipes, files
// and tests see nothing of it. It rewrites itself in place and is cleared when the work ends.
class ProgressLine
{
  public:
    explicit ProgressLine(std::string program);
    ~ProgressLine();
    ProgressLine(const ProgressLine &) = delete;
    ProgressLine &operator=(const ProgressLine &) = delete;

    void operator()(const char *what, std::size_t done, std::size_t total);

  private:
    std::string program;
    bool shown;
    std::string lastText;
};

// Holds Ctrl+C (and the other signals that end a run) while a finished output file is written
// and put in place: they take effect as soon as it is, so a run stops either before the file
// exists or with it whole. Everywhere else they stop the run at once.
class HeldInterrupts
{
  public:
    HeldInterrupts();
    ~HeldInterrupts();
    HeldInterrupts(const HeldInterrupts &) = delete;
    HeldInterrupts &operator=(const HeldInterrupts &) = delete;

  private:
    sigset_t saved;
};
