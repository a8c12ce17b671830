#pragma once
#include "Colours.h"
#include "Property.h"
#include "TFont.h"
#include "TObject.h"

#include <optional>
#include <string>

class QWidget;
class TForm;

// A control on a form's client surface, placed in client pixels.
class TControl : public TObject
{
  public:
    ~TControl() override;

    std::string Name;

    Property<int> Left;
    Property<int> Top;
    Property<int> Width;
    Property<int> Height;
    // Position in the keyboard's tab order; -1 for a control that takes no focus.
    Property<int> TabOrder;
    // What the control is for, as assistive technology reads it out.
    Property<std::string> AccessibleName;
    // Shown with its window (the default) or hidden: a hidden control takes no room in the
    // window's scroll range and no place in the tab order.
    Property<bool> Visible;

    void SetBounds(int left, int top, int width, int height);

    // A font of its own; without one the control takes the form's font.
    void SetFont(const TFont &font);
    const std::optional<TFont> &Font() const { return font; }
    // A background colour of its own; without one the form's background shows through.
    void SetColor(std::optional<TColor> colour);
    const std::optional<TColor> &Color() const { return colour; }

    // Resolves the font and background colours against the desktop palette in force now.
    virtual void ApplyColours();

    QWidget *Widget() const { return widget; }

  protected:
    TControl(TForm &owner, QWidget *widget);

    // Called after the bounds or font changed, for controls that size themselves.
    virtual void Adjust() {}

    TForm &Owner;

  private:
    QWidget *widget;
    std::optional<TFont> font;
    std::optional<TColor> colour;
    int tabOrder = -1;
};
