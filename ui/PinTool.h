#pragma once
#include "MapTool.h"

#include <functional>

// Pinning a beach: a click pins the beach under the pointer at the chart's zoom, or unpins on
// open water, and Esc unpins.
class PinTool : public MapTool
{
  public:
    struct Pins
    {
        std::function<void(int x, int y)> pinAt; // the beach there, or none on open water
        std::function<bool()> unpin;             // false when no beach was pinned
    };
    explicit PinTool(Pins pins);

    bool Click(int x, int y) override;
    bool Key(ChartKey key) override;

  private:
    Pins pins;
};
