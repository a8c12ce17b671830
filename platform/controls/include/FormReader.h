#pragma once
#include "FormDescription.h"
#include "TObject.h"

#include <map>
#include <string>
#include <vector>

class TForm;

// The handlers a form offers to its layout, by name.
using EventTable = std::map<std::string, TNotifyEvent>;

// Builds a form from its layout: window settings, then every control in the listed order, with
// its handlers connected last so that the initial values raise no events. Throws an Exception
// when the layout names a handler the table does not have.
void ReadForm(TForm &form, const FormDescription &description, const EventTable &events);

// Adds controls to a form built already, as ReadForm adds its layout's.
void AddControls(TForm &form, const std::vector<ControlDescription> &controls,
                 const EventTable &events);
