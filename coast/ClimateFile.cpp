#include "ClimateFile.h"

#include "ClimateText.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr std::uintmax_t Megabyte = 1 << 20;

std::string SizeText(std::uintmax_t bytes)
{
    if (bytes >= Megabyte && bytes % Megabyte == 0)
        return std::to_string(bytes / Megabyte) + " MB";
    return std::to_string(bytes) + " bytes";
}

class FileCloser
{
  public:
    explicit FileCloser(int fd) : fd(fd) {}
    ~FileCloser() { close(fd); }
    FileCloser(const FileCloser &) = delete;
    FileCloser &operator=(const FileCloser &) = delete;

  private:
    int fd;
};

bool ReadAll(const std::string &path, std::string &text, std::string &error, std::uintmax_t limit)
{
    // Not blocking on the open: a named pipe without a writer would wait for one for ever.
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        error = path + ": " + (errno == ENOENT ? "no such file" : std::strerror(errno));
        return false;
    }
    const FileCloser closer(fd);
    struct stat info
    {
    };
    if (fstat(fd, &info) != 0 || fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0) {
        error = path + ": cannot be read (" + std::strerror(errno) + ")";
        return false;
    }
    if (S_ISDIR(info.st_mode)) {
        error = path + ": is a directory, not a climate file";
        return false;
    }
    const std::string tooLarge =
        path + ": larger than a climate file may be (" + SizeText(limit) + ")";
    if (S_ISREG(info.st_mode) && std::uintmax_t(info.st_size) > limit) {
        error = tooLarge;
        return false;
    }
    if (S_ISREG(info.st_mode))
        text.reserve(std::size_t(info.st_size));
    char buffer[1 << 16];
    for (;;) {
        const ssize_t got = read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            error = path + ": cannot be read (" + std::strerror(errno) + ")";
            return false;
        }
        if (got == 0)
            return true;
        if (text.size() + std::size_t(got) > limit) {
            error = tooLarge;
            return false;
        }
        text.append(buffer, std::size_t(got));
    }
}

} // namespace

bool ReadClimateFile(const std::string &path, WaveClimate &climate, std::string &error,
                     std::uintmax_t limit)
{
    if (path.empty()) {
        error = "no climate file given";
        return false;
    }
    std::string text;
    return ReadAll(path, text, error, limit) && ReadClimateText(path, text, climate, error);
}
