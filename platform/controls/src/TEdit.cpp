#include "TEdit.h"

#include "FormSurface.h"
#include "TForm.h"

#include <QLineEdit>

TEdit::TEdit(TForm &owner)
    : TControl(owner, new QLineEdit(owner.Surface())),
      Text([this] { return edit->text().toStdString(); },
           [this](const std::string &text) {
               const QString shown = QString::fromStdString(text);
               // Writing the text the box already shows, as the handlers often do, would only
               // repaint it.
               if (shown == edit->text() && edit->cursorPosition() == 0 && !edit->hasSelectedText())
                   return;
               edit->setText(shown);
               // A number wider than the box shows its leading digits, not its tail.
               edit->setCursorPosition(0);
           }),
      edit(static_cast<QLineEdit *>(Widget()))
{
}
