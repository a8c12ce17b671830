#include "CoastArguments.h"

#include "CoastOptionTable.h"

#include <QFile>

std::string CoastChoice::Misuse() const
{
    if (Loaded() || firstCoastOnlyOption.empty())
        return {};
    return "--" + firstCoastOnlyOption + ": only with --coast FILE";
}

CliOptions CoastOptionList(CoastChoice &choice, CoastFileNeed need)
{
    CliOptions list;
    for (const CoastOptionRow &row : CoastOptionTable()) {
        const bool isFile = &row == &CoastFileOption();
        const std::string name(row.name);
        list.push_back({QString::fromUtf8(row.name.data(), qsizetype(row.name.size())),
                        QString::fromUtf8(row.valueWord.data(), qsizetype(row.valueWord.size())),
                        row.HelpLine(),
                        [&choice, &row, isFile, name](const QString &value) {
                            // The file's name in the system's own encoding, as it opens it.
                            const std::string text = isFile ? QFile::encodeName(value).toStdString()
                                                            : value.toStdString();
                            if (!isFile && choice.firstCoastOnlyOption.empty())
                                choice.firstCoastOnlyOption = name;
                            std::string error;
                            if (!row.read(text, choice.options, error))
                                return error;
                            if (isFile)
                                choice.path = text;
                            return std::string();
                        },
                        isFile && need == CoastFileNeed::Required
                            ? "give the coast file with --coast FILE"
                            : std::string()});
    }
    return list;
}
