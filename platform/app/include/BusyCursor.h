#pragma once

// While one lives, the pointer shows the program is busy over all its windows: for work the
// user waits on, such as reading a large file.
class BusyCursor
{
  public:
    BusyCursor();
    ~BusyCursor();
    BusyCursor(const BusyCursor &) = delete;
    BusyCursor &operator=(const BusyCursor &) = delete;
};
