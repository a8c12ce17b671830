// A program whose event handler calls exit() while the window is open: the process must end with
// that status, not crash on its way out. Its window holds one control of each kind.
#include "FormDescription.h"
#include "FormReader.h"
#include "TApplication.h"
#include "TButton.h"
#include "TForm.h"

#include <QTimer>

#include <cstdlib>

namespace {

constexpr int ExitStatus = 3;

class ExitingForm : public TForm
{
  public:
    ExitingForm()
    {
        ReadForm(*this,
                 {.Caption = "exit in a handler",
                  .Width = 300,
                  .Height = 200,
                  .Color = clNavy,
                  .Controls =
                      {
                          {.Name = "Edit",
                           .Kind = ControlKind::Edit,
                           .Left = 10,
                           .Top = 10,
                           .Width = 80,
                           .Height = 21,
                           .TabOrder = 0},
                          {.Name = "Button",
                           .Kind = ControlKind::Button,
                           .Left = 10,
                           .Top = 40,
                           .Width = 80,
                           .Height = 25,
                           .Caption = "exit",
                           .TabOrder = 1,
                           .OnClick = "Clicked"},
                          {.Name = "Slider",
                           .Kind = ControlKind::TrackBar,
                           .Left = 10,
                           .Top = 80,
                           .Width = 200,
                           .Height = 45,
                           .TabOrder = 2,
                           .Min = 0,
                           .Max = 30},
                          {.Name = "Label",
                           .Kind = ControlKind::Label,
                           .Left = 10,
                           .Top = 140,
                           .Width = 100,
                           .Height = 16,
                           .Caption = "label"},
                      }},
                 {{"Clicked", [](TObject *) { std::exit(ExitStatus); }}});
    }
};

ExitingForm *Form = nullptr;

} // namespace

int main(int argc, char *argv[])
{
    Application->Initialize(argc, argv);
    Application->CreateForm(Form);
    // The first thing the loop does: the user clicks the button.
    QTimer::singleShot(0, [] { Form->FindControl<TButton>("Button")->Click(); });
    Application->Run();
    return EXIT_SUCCESS;
}
