#pragma once
#include "WindowArrangement.h"

#include <vector>

class TForm;

// Moves each control named to its place, where it is not there already.
void PlaceControls(TForm &form, const std::vector<ControlPlace> &places);
