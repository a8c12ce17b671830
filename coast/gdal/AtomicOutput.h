#pragma once
#include <string>
#include <vector>

// An output file (or a Shapefile's set of files) written under temporary names in the same
// folder and renamed into place only when complete: all the files or none. Destroyed before
// commit(), it removes what it wrote.
class AtomicOutput
{
  public:
    // extensions: the files the format makes beside the named one (".shx", ".dbf", ...), each
    // also renamed into place or removed.
    AtomicOutput(const std::string &path, std::vector<std::string> extensions);
    ~AtomicOutput();
    AtomicOutput(const AtomicOutput &) = delete;
    AtomicOutput &operator=(const AtomicOutput &) = delete;

    // Where the writer writes: the same folder, a hidden name, the same extension.
    const std::string &temporaryPath() const { return temporary; }

    // Renames every temporary file into place; on failure removes them and what it had renamed.
    bool commit(std::string &error);

  private:
    void removeTemporaries();

    std::string path;
    std::string temporary;
    std::string stemAndDot; // path without its extension
    std::string temporaryStem;
    std::vector<std::string> extensions;
    bool committed = false;
};

// Unlinks every file a write in progress has made, temporary or already renamed. Only
// async-signal-safe calls, so a SIGINT handler may call it.
void AbandonPartialWrites() noexcept;
