#pragma once
#include <string>
#include <sys/types.h>

// An Xvfb server of our own, at 96 dots per inch, for as long as the object lives.
class PrivateDisplay
{
  public:
    PrivateDisplay();
    ~PrivateDisplay();
    PrivateDisplay(const PrivateDisplay &) = delete;
    PrivateDisplay &operator=(const PrivateDisplay &) = delete;

    // ":N", or empty when the server did not start.
    const std::string &Name() const { return name; }

  private:
    pid_t server = -1;
    std::string name;
};
