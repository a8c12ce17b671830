#pragma once
#include <string>
#include <vector>

// Writes bytes to path, whole or not at all: "-" is standard output; a new file or an existing
// regular one is written to a temporary file beside it, which is renamed over it once every byte
// is on the disk (its permissions kept), and removed when anything fails; an existing path that is
// not a regular file (a device, a FIFO, a socket) is opened as it is, written and never replaced.
// A FIFO that no process reads yet is waited for a few seconds. A folder is refused. Returns
// false, with one line naming path and the system's reason in error, when it cannot.
bool WriteFileBytes(const std::vector<unsigned char> &bytes, const std::string &path,
                    std::string &error);
