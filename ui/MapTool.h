#pragma once
#include "ChartInput.h"

// A way of working the chart with the pointer and the keys, as a map program's tools are: the
// window hands each of the chart's inputs to its tools in turn until one takes it. Each answer is
// whether the tool took the input.
class MapTool
{
  public:
    virtual ~MapTool() = default;
    virtual bool Wheel(int /*x*/, int /*y*/, double /*notches*/) { return false; }
    virtual bool Pinch(int /*x*/, int /*y*/, double /*scale*/) { return false; }
    virtual bool DoubleClick(int /*x*/, int /*y*/) { return false; }
    virtual bool Drag(int /*dx*/, int /*dy*/) { return false; }
    virtual bool Click(int /*x*/, int /*y*/) { return false; }
    virtual bool Key(ChartKey /*key*/) { return false; }
};
