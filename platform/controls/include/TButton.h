#pragma once
#include "TControl.h"

class QPushButton;

// A push button that raises OnClick.
class TButton : public TControl
{
  public:
    explicit TButton(TForm &owner);

    Property<std::string> Caption;
    TNotifyEvent OnClick;

    // Clicks it as the user would.
    void Click();

  private:
    QPushButton *button;
};
