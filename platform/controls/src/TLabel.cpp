/*
 * Shows plain text in a label that takes its size from its caption. Setting Caption, or a call to
 * Adjust, measures the text in the label's font and resizes the control, keeping its top-left
 * corner.
 */
#include "TLabel.h"

#include "FormSurface.h"
#include "TForm.h"

#include <QFont>
#include <QFontMetrics>
#include <QLabel>
#include <QString>

struct TLabel::Measured
{
    QString caption;
    QFont font;
    QSize size;
};

TLabel::TLabel(TForm &owner)
    : TControl(owner, new QLabel(owner.Surface())),
      Caption([this] { return label->text().toStdString(); },
              [this](const std::string &text) {
                  label->setText(QString::fromStdString(text));
                  Adjust();
              }),
      label(static_cast<QLabel *>(Widget()))
{
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setContentsMargins(0, 0, 0, 0);
    label->setMargin(0);
    label->setIndent(0);
}

// Defaulted here, where Measured is a complete type, so that the pointer holding one can delete
// it.
TLabel::~TLabel() = default;

void TLabel::Adjust()
{
    // Compared as they are: a font's text key would be formatted anew for every comparison.
    if (!measured || measured->caption != label->text() || measured->font != label->font()) {
        const QFontMetrics metrics(label->font());
        measured = std::make_unique<Measured>(
            Measured{label->text(), label->font(),
                     QSize(metrics.horizontalAdvance(label->text()), metrics.height())});
    }
    // Adjust is called again after the bounds change; the sizes then match, which ends the round.
    if (label->size() != measured->size)
        SetBounds(Left, Top, measured->size.width(), measured->size.height());
}
