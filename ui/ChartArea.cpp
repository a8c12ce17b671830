#include "ChartArea.h"

#include "Unit1Layout.h"

#include <algorithm>
#include <string_view>

namespace {

const ControlDescription &Control(std::string_view name)
{
    return *std::find_if(
        Form1Layout.Controls.begin(), Form1Layout.Controls.end(),
        [name](const ControlDescription &control) { return control.Name == name; });
}

} // namespace

PixelBox WindowChartArea()
{
    return {0, 0, Control("Image1").Left, Control("Label1").Top};
}
