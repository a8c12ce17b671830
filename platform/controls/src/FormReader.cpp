#include "FormReader.h"

#include "Exception.h"
#include "TButton.h"
#include "TEdit.h"
#include "TForm.h"
#include "TImage.h"
#include "TLabel.h"
#include "TTrackBar.h"

#include <memory>

namespace {

TNotifyEvent Handler(const EventTable &events, const std::string &name)
{
    if (name.empty())
        return {};
    const auto found = events.find(name);
    if (found == events.end())
        throw Exception("The layout names a handler \"" + name + "\" that the window lacks");
    return found->second;
}

// The font comes before the caption, so a label measures its caption once, in its own font.
template <typename Control>
std::unique_ptr<Control> Create(TForm &form, const ControlDescription &description)
{
    auto control = std::make_unique<Control>(form);
    if (description.Font)
        control->SetFont(*description.Font);
    return control;
}

std::unique_ptr<TControl> CreateControl(TForm &form, const ControlDescription &description,
                                        const EventTable &events)
{
    switch (description.Kind) {
    case ControlKind::Label: {
        auto label = Create<TLabel>(form, description);
        label->Caption = description.Caption;
        return label;
    }
    case ControlKind::Image: {
        auto image = Create<TImage>(form, description);
        if (!description.Picture.empty())
            image->LoadPicture(description.Picture);
        return image;
    }
    case ControlKind::TrackBar: {
        auto trackBar = Create<TTrackBar>(form, description);
        trackBar->Min = description.Min;
        trackBar->Max = description.Max;
        trackBar->Position = description.Position;
        trackBar->Frequency = description.Frequency;
        trackBar->OnChange = Handler(events, description.OnChange);
        return trackBar;
    }
    case ControlKind::Edit: {
        auto edit = Create<TEdit>(form, description);
        edit->Text = description.Caption;
        return edit;
    }
    case ControlKind::Button: {
        auto button = Create<TButton>(form, description);
        button->Caption = description.Caption;
        button->OnClick = Handler(events, description.OnClick);
        return button;
    }
    }
    throw Exception("Unknown kind of control for \"" + description.Name + "\"");
}

} // namespace

void ReadForm(TForm &form, const FormDescription &description, const EventTable &events)
{
    form.Caption = description.Caption;
    form.Color = description.Color;
    form.SetFont(description.Font);
    if (!description.Icon.empty())
        form.SetIcon(description.Icon);
    form.Left = description.Left;
    form.Top = description.Top;
    form.Width = description.Width;
    form.Height = description.Height;

    AddControls(form, description.Controls, events);
    form.OnShow = Handler(events, description.OnShow);
    form.OnResize = Handler(events, description.OnResize);
}

void AddControls(TForm &form, const std::vector<ControlDescription> &controls,
                 const EventTable &events)
{
    for (const ControlDescription &item : controls) {
        std::unique_ptr<TControl> control = CreateControl(form, item, events);
        control->Name = item.Name;
        control->AccessibleName = item.AccessibleName;
        control->SetColor(item.Color);
        control->SetBounds(item.Left, item.Top, item.Width, item.Height);
        control->TabOrder = item.TabOrder;
        form.AddControl(std::move(control));
    }
}
