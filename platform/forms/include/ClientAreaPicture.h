#pragma once
#include <string>

class TForm;

// Saves what the form's client area shows now, as on the screen: its background, what has been
// drawn on its Canvas and its controls, as a picture of the client area's size times scale (1,
// or 2 for a high-density picture). The picture is taken at the screen's own density when that
// is scale, and drawn again at scale otherwise. It is saved as SavePicture saves: in the format
// path's extension names, through a temporary file for a regular file, never replacing a device
// or a FIFO. Returns false, with one line naming path in error, when it cannot be written.
bool SaveClientArea(const TForm &form, const std::string &path, int scale, std::string &error);
