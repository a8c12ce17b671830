#pragma once
#include <string>

class TForm;

// Saves what the form's client area shows now, as on the screen: its background, what has been
// drawn on its Canvas and its controls, as a PNG file of the client area's size times scale (1,
// or 2 for a high-density picture). The picture is taken at the screen's own density when that
// is scale, and drawn again at scale otherwise. It is written through a temporary file beside
// path, so a failure leaves no file behind and never a half-written one. Returns false, with one
// line naming path in error, when the file cannot be written.
bool SaveClientArea(const TForm &form, const std::string &path, int scale, std::string &error);
