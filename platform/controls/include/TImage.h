#pragma once
#include "TControl.h"

class PictureView;

// A picture shown at its natural size from the control's top-left corner, clipped to the
// control's bounds.
class TImage : public TControl
{
  public:
    explicit TImage(TForm &owner);

    // Loads a JPEG picture built into the program. One that cannot be read leaves the control
    // empty (it shows the window's background) and returns false.
    bool LoadPicture(const std::string &resourcePath);

    PictureView &View() const { return *view; }

  private:
    PictureView *view;
};
