/*
 * Turns clicks and Esc into pin callbacks, leaving Esc untaken when nothing was pinned.
 */
#include "PinTool.h"

#include <utility>

PinTool::PinTool(Pins pins) : pins(std::move(pins)) {}

bool PinTool::Click(int x, int y)
{
    pins.pinAt(x, y);
    return true;
}

bool PinTool::Key(ChartKey key)
{
    return key == ChartKey::Escape && pins.unpin();
}
