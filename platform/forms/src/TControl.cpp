#include "TControl.h"

#include "ColourConversion.h"
#include "FontSubstitutes.h"
#include "FormSurface.h"
#include "TForm.h"

#include <QWidget>

TControl::TControl(TForm &owner, QWidget *widget)
    : Left([this] { return this->widget->x(); },
           [this](const int &x) { SetBounds(x, Top, Width, Height); }),
      Top([this] { return this->widget->y(); },
          [this](const int &y) { SetBounds(Left, y, Width, Height); }),
      Width([this] { return this->widget->width(); },
            [this](const int &w) { SetBounds(Left, Top, w, Height); }),
      Height([this] { return this->widget->height(); },
             [this](const int &h) { SetBounds(Left, Top, Width, h); }),
      TabOrder([this] { return tabOrder; },
               [this](const int &order) {
                   tabOrder = order;
                   this->widget->setFocusPolicy(order >= 0 ? Qt::StrongFocus : Qt::NoFocus);
                   Owner.ControlsChanged();
               }),
      AccessibleName([this] { return this->widget->accessibleName().toStdString(); },
                     [this](const std::string &name) {
                         this->widget->setAccessibleName(QString::fromStdString(name));
                     }),
      Visible([this] { return this->widget->isVisibleTo(this->widget->parentWidget()); },
              [this](const bool &visible) {
                  this->widget->setVisible(visible);
                  Owner.ControlsChanged();
              }),
      Owner(owner), widget(widget)
{
    widget->setFocusPolicy(Qt::NoFocus);
    // A control made before the window is shown appears with it. Showing it now, before it has
    // a size, would make Qt size it to its contents first, measuring text in a font it may
    // never use.
    if (widget->parentWidget()->isVisible())
        widget->show();
}

TControl::~TControl()
{
    delete widget;
}

void TControl::SetBounds(int left, int top, int width, int height)
{
    widget->setGeometry(left, top, width, height);
    Adjust();
    Owner.ControlsChanged();
}

void TControl::SetFont(const TFont &newFont)
{
    font = newFont;
    widget->setFont(ToQFont(newFont));
    ApplyColours();
    Adjust();
}

void TControl::SetColor(std::optional<TColor> newColour)
{
    colour = newColour;
    ApplyColours();
}

void TControl::ApplyColours()
{
    QPalette palette = widget->palette();
    if (font) {
        const QColor text = ToQColor(font->Color);
        for (QPalette::ColorRole role :
             {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
            palette.setColor(role, text);
    }
    if (colour)
        palette.setColor(QPalette::Window, ToQColor(*colour));
    widget->setPalette(palette);
    widget->setAutoFillBackground(colour.has_value());
}
