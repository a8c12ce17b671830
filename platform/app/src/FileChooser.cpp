#include "FileChooser.h"

#include "FileDialogFilters.h"
#include "FormWindow.h"
#include "TApplication.h"
#include "TForm.h"

#include <QFileDialog>

namespace {

FileChooser substitute;

std::optional<std::string> AskInDialog(const std::string &title, const std::vector<FileType> &types)
{
    TForm *mainForm = Application ? Application->MainForm() : nullptr;
    const QString path = QFileDialog::getOpenFileName(mainForm ? mainForm->Window() : nullptr,
                                                      QString::fromStdString(title), QString(),
                                                      FileDialogFilters(types));
    if (path.isEmpty())
        return std::nullopt;
    return path.toStdString();
}

} // namespace

std::optional<std::string> ChooseFileToOpen(const std::string &title,
                                            const std::vector<FileType> &types)
{
    return substitute ? substitute(title, types) : AskInDialog(title, types);
}

void SetFileChooser(FileChooser chooser)
{
    substitute = std::move(chooser);
}
