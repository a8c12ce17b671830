#pragma once
#include "FormDescription.h"

// The main window's layout: where each control sits, its size, text, fonts, colours, ranges,
// tab order and handlers.
extern const FormDescription Form1Layout;
