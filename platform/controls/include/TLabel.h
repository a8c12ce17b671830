#pragma once
#include "TControl.h"

class QLabel;

// A line of display text. It sizes itself to its caption in its own font, keeping its left
// edge, and paints its background colour over that box when it has one.
class TLabel : public TControl
{
  public:
    explicit TLabel(TForm &owner);

    Property<std::string> Caption;

  protected:
    void Adjust() override;

  private:
    QLabel *label;
};
