#include "TEdit.h"

#include "FormSurface.h"
#include "TForm.h"

#include <QLineEdit>

TEdit::TEdit(TForm &owner)
    : TControl(owner, new QLineEdit(owner.Surface())),
      Text([this] { return edit->text().toStdString(); },
           [this](const std::string &text) {
               edit->setText(QString::fromStdString(text));
               // A number wider than the box shows its leading digits, not its tail.
               edit->setCursorPosition(0);
           }),
      edit(static_cast<QLineEdit *>(Widget()))
{
}
