/*
 * Looks controls up by name and moves those out of place, keeping their size; every name must
 * exist on the form.
 */
#include "PlaceControls.h"

#include "TControl.h"
#include "TForm.h"

#include <string>

void PlaceControls(TForm &form, const std::vector<ControlPlace> &places)
{
    for (const ControlPlace &place : places) {
        TControl &control = *form.FindAnyControl(std::string(place.name));
        if (control.Left != place.left || control.Top != place.top)
            control.SetBounds(place.left, place.top, control.Width, control.Height);
    }
}
