#include "NumberAsker.h"

#include "FormWindow.h"
#include "TApplication.h"
#include "TForm.h"

#include <QInputDialog>

namespace {

NumberAsker substitute;

std::optional<double> AskInDialog(const NumberQuestion &question)
{
    TForm *mainForm = Application ? Application->MainForm() : nullptr;
    bool ok = false;
    const double value = QInputDialog::getDouble(
        mainForm ? mainForm->Window() : nullptr, QString::fromStdString(question.title),
        QString::fromStdString(question.label), question.value, question.lowest, question.highest,
        question.decimals, &ok);
    if (!ok)
        return std::nullopt;
    return value;
}

} // namespace

std::optional<double> AskForNumber(const NumberQuestion &question)
{
    return substitute ? substitute(question) : AskInDialog(question);
}

void SetNumberAsker(NumberAsker asker)
{
    substitute = std::move(asker);
}
