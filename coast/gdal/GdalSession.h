#pragma once
#include <string>

// GDAL registered once per process, with no messages of its own on stderr.
void StartGdal();

// While alive, GDAL's messages go here instead of stderr: the first failure is kept for the one
// line the caller shows.
class GdalMessages
{
  public:
    GdalMessages();
    ~GdalMessages();
    GdalMessages(const GdalMessages &) = delete;
    GdalMessages &operator=(const GdalMessages &) = delete;

    // GDAL's first failure message on one line, or empty.
    const std::string &failure() const { return firstFailure; }
    void clear() { firstFailure.clear(); }

    void take(bool isFailure, const char *message);

  private:
    std::string firstFailure;
};
