/*
 * A push button whose caption lives in the Qt widget itself; a user's click and Click() both reach
 * OnClick through the widget's clicked signal.
 */
#include "TButton.h"

#include "FormSurface.h"
#include "TForm.h"

#include <QPushButton>

TButton::TButton(TForm &owner)
    : TControl(owner, new QPushButton(owner.Surface())),
      Caption([this] { return button->text().toStdString(); },
              [this](const std::string &text) { button->setText(QString::fromStdString(text)); }),
      button(static_cast<QPushButton *>(Widget()))
{
    QObject::connect(button, &QPushButton::clicked, [this] { Owner.RaiseEvent(OnClick, this); });
}

void TButton::Click()
{
    button->click();
}
