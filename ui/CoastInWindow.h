#pragma once
#include "CoastOptions.h"
#include "CoastRun.h"

#include <optional>
#include <string>

// The coast read from a file that the window shows, or none while it shows the built-in coast.
CoastRun *WindowCoast();

// Reads the coast and shows it: the caption names the file, the chart lays it out, the direction
// slider turns to the way it faces, and it is drawn with its arrow and its colours for the
// sliders' swell. A file that cannot be read leaves the window as it was and gives one line in
// error.
bool OpenCoastInWindow(const CoastOptions &options, std::string &error);

// The same, telling a failure in the error box.
void OpenCoastOrShowError(const CoastOptions &options);

// Opens the file dropped on the window, or the one the user picks in the file dialog (Ctrl+O),
// read as the coast on screen was (its sea side and shelter), but whole and from its first layer.
void OpenDroppedCoast(const std::string &path);
void ChooseAndOpenCoast();

// Shows the built-in coast from the model's tables, at its own pixels, drawing nothing yet.
void ShowBuiltInCoast();

// Forgets the coast shown: the chart shows none until a coast is shown again. The window does
// this as it goes, so the coast is not left to a window built after it.
void CloseWindowCoast();

// The coast the command line asked for, opened when the window is first shown.
extern std::optional<CoastOptions> CoastToOpenAtStart;
