#include "FileOutput.h"

#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <random>
#include <thread>

#include <csignal>
#include <ctime>

#include <fcntl.h>
#include <pthread.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using namespace std::chrono_literals;

// How long a FIFO with no reader yet is given to get one, and how often it is tried.
constexpr auto FifoReaderWait = 10s;
constexpr auto FifoRetry = 20ms;

std::string Naming(const std::string &path)
{
    return path == "-" ? std::string("cannot write to standard output")
                       : "cannot write '" + path + "'";
}

bool Fail(const std::string &path, int error, std::string &message)
{
    message = Naming(path) + ": " + std::strerror(error);
    return false;
}

// While this lives, a write to a pipe or FIFO whose reader has gone fails with EPIPE instead of
// ending the process with SIGPIPE, so that it can be reported like any other write error. The
// signal is held back for this thread only, and one it raised meanwhile is taken away.
class SigpipeHeld
{
  public:
    SigpipeHeld()
    {
        sigemptyset(&pipe_);
        sigaddset(&pipe_, SIGPIPE);
        sigset_t pending;
        sigpending(&pending);
        alreadyPending_ = sigismember(&pending, SIGPIPE) == 1;
        pthread_sigmask(SIG_BLOCK, &pipe_, &previous_);
    }
    ~SigpipeHeld()
    {
        const int writeError = errno;
        sigset_t pending;
        sigpending(&pending);
        if (!alreadyPending_ && sigismember(&pending, SIGPIPE) == 1) {
            const timespec now{};
            while (sigtimedwait(&pipe_, nullptr, &now) < 0 && errno == EINTR) {
            }
        }
        pthread_sigmask(SIG_SETMASK, &previous_, nullptr);
        errno = writeError;
    }
    SigpipeHeld(const SigpipeHeld &) = delete;
    SigpipeHeld &operator=(const SigpipeHeld &) = delete;

  private:
    sigset_t pipe_{};
    sigset_t previous_{};
    bool alreadyPending_ = false;
};

// Every byte, however many pieces the system takes them in. Leaves errno set when it fails.
bool WriteAll(int fd, const std::vector<unsigned char> &bytes)
{
    const SigpipeHeld held;
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t written = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            if (written == 0)
                errno = EIO;
            return false;
        }
        done += std::size_t(written);
    }
    return true;
}

// Opens what already stands at path without creating, truncating or replacing it.
int OpenAsItIs(const std::string &path, const struct stat &status)
{
    const auto deadline = std::chrono::steady_clock::now() + FifoReaderWait;
    for (;;) {
        // Without O_NONBLOCK, opening a FIFO that no process reads would wait for ever.
        const int fd = ::open(path.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC | O_NONBLOCK);
        if (fd >= 0) {
            const int flags = ::fcntl(fd, F_GETFL);
            if (flags >= 0)
                ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
            return fd;
        }
        if (errno != ENXIO || !S_ISFIFO(status.st_mode) ||
            std::chrono::steady_clock::now() >= deadline)
            return -1;
        std::this_thread::sleep_for(FifoRetry);
    }
}

bool WriteInPlace(const std::vector<unsigned char> &bytes, const std::string &path,
                  const struct stat &status, std::string &error)
{
    const int fd = OpenAsItIs(path, status);
    if (fd < 0) {
        if (errno == ENXIO && S_ISFIFO(status.st_mode)) {
            error = Naming(path) + ": no process reads this FIFO";
            return false;
        }
        return Fail(path, errno, error);
    }
    const bool written = WriteAll(fd, bytes);
    const int writeError = errno;
    if (::close(fd) != 0 && written && errno != EINTR)
        return Fail(path, errno, error);
    return written || Fail(path, writeError, error);
}

// A new name beside target, created empty with the permissions a new file gets.
int CreateTemporaryBeside(const std::string &target, std::string &temporary)
{
    const std::size_t slash = target.rfind('/');
    const std::string folder =
        slash == std::string::npos ? std::string() : target.substr(0, slash + 1);
    const std::string name = slash == std::string::npos ? target : target.substr(slash + 1);
    std::random_device seed;
    std::mt19937 random(seed());
    for (int attempt = 0; attempt < 100; ++attempt) {
        temporary = folder + "." + name + "." + std::to_string(random() % 1000000000u) + ".tmp";
        const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

bool ReplaceWhole(const std::vector<unsigned char> &bytes, const std::string &path,
                  const std::string &target, const struct stat *existing, std::string &error)
{
    std::string temporary;
    const int fd = CreateTemporaryBeside(target, temporary);
    if (fd < 0)
        return Fail(path, errno, error);

    bool done = WriteAll(fd, bytes);
    if (done && existing)
        done = ::fchmod(fd, existing->st_mode & 07777) == 0;
    if (done)
        done = ::fsync(fd) == 0;
    int failure = errno;
    if (::close(fd) != 0 && done) {
        done = false;
        failure = errno;
    }
    if (done && ::rename(temporary.c_str(), target.c_str()) != 0) {
        done = false;
        failure = errno;
    }
    if (!done) {
        ::unlink(temporary.c_str());
        return Fail(path, failure, error);
    }
    return true;
}

} // namespace

bool WriteFileBytes(const std::vector<unsigned char> &bytes, const std::string &path,
                    std::string &error)
{
    if (path == "-")
        return WriteAll(STDOUT_FILENO, bytes) || Fail(path, errno, error);

    struct stat status
    {
    };
    if (::stat(path.c_str(), &status) != 0)
        return errno == ENOENT ? ReplaceWhole(bytes, path, path, nullptr, error)
                               : Fail(path, errno, error);
    if (S_ISDIR(status.st_mode))
        return Fail(path, EISDIR, error);
    if (!S_ISREG(status.st_mode))
        return WriteInPlace(bytes, path, status, error);

    // A link to a file keeps pointing at it: the file it names is the one replaced.
    char resolved[PATH_MAX];
    const std::string target = ::realpath(path.c_str(), resolved) ? resolved : path;
    return ReplaceWhole(bytes, path, target, &status, error);
}
