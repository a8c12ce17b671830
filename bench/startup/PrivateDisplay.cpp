#include "PrivateDisplay.h"

#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

namespace {

constexpr int DisplayFd = 3;
constexpr int StartLimitMs = 10000;

} // namespace

PrivateDisplay::PrivateDisplay()
{
    int channel[2];
    if (pipe(channel) != 0)
        return;

    // Xvfb picks a free display number and writes it to the descriptor once it accepts clients.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, channel[1], DisplayFd);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    char *arguments[] = {const_cast<char *>("Xvfb"),
                         const_cast<char *>("-displayfd"),
                         const_cast<char *>("3"),
                         const_cast<char *>("-screen"),
                         const_cast<char *>("0"),
                         const_cast<char *>("1280x1024x24"),
                         const_cast<char *>("-dpi"),
                         const_cast<char *>("96"),
                         const_cast<char *>("-nolisten"),
                         const_cast<char *>("tcp"),
                         nullptr};
    const int status = posix_spawnp(&server, "Xvfb", &actions, nullptr, arguments, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(channel[1]);
    if (status != 0) {
        server = -1;
        close(channel[0]);
        return;
    }

    std::string number;
    pollfd ready{channel[0], POLLIN, 0};
    char c = 0;
    while (poll(&ready, 1, StartLimitMs) == 1 && read(channel[0], &c, 1) == 1 && c != '\n')
        number += c;
    close(channel[0]);
    if (!number.empty() && c == '\n')
        name = ":" + number;
}

PrivateDisplay::~PrivateDisplay()
{
    if (server <= 0)
        return;
    kill(server, SIGTERM);
    waitpid(server, nullptr, 0);
}
