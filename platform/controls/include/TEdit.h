#pragma once
#include "TControl.h"

class QLineEdit;

// A one-line edit box. The program writes its Text; what the user types there is not read.
class TEdit : public TControl
{
  public:
    explicit TEdit(TForm &owner);

    Property<std::string> Text;

  private:
    QLineEdit *edit;
};
