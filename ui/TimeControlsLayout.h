#pragma once
#include "FormDescription.h"

#include <vector>

// The time slider that plays a buoy record through the chart, the record's date and time, and the
// play button. They are made with the window and hidden until a buoy record is open over a coast
// read from a file; WindowTimePlaces puts them under the controls' column. Their tab order comes
// after the layout's controls.
extern const std::vector<ControlDescription> TimeControlsLayout;
