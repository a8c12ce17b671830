#pragma once
#include "TControl.h"

#include <memory>
#include <string>

class QLabel;

// A line of display text. It sizes itself to its caption in its own font, keeping its left
// edge, and paints its background colour over that box when it has one.
class TLabel : public TControl
{
  public:
    explicit TLabel(TForm &owner);
    ~TLabel() override;

    Property<std::string> Caption;

  protected:
    void Adjust() override;

  private:
    QLabel *label;
    // Measuring a caption shapes its text, and the window's layout asks again and again: the
    // size is kept for the caption and font it was measured with.
    struct Measured;
    std::unique_ptr<Measured> measured;
};
