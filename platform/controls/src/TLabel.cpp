#include "TLabel.h"

#include "FormSurface.h"
#include "TForm.h"

#include <QFontMetrics>
#include <QLabel>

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

void TLabel::Adjust()
{
    std::string captionAndFont = (label->text() + QChar('\n') + label->font().key()).toStdString();
    if (captionAndFont != measuredFor) {
        const QFontMetrics metrics(label->font());
        measuredWidth = metrics.horizontalAdvance(label->text());
        measuredHeight = metrics.height();
        measuredFor = std::move(captionAndFont);
    }
    const QSize fitted(measuredWidth, measuredHeight);
    if (label->size() != fitted)
        SetBounds(Left, Top, fitted.width(), fitted.height());
}
