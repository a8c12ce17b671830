#include "FileDialogFilters.h"

#include <QStringList>

namespace {

// Qt splits the filters at ";;" and shows each on one line.
QString FilterName(const std::string &description)
{
    QString name = QString::fromStdString(description).simplified();
    name.replace(QLatin1String(";;"), QLatin1String(";"));
    return name;
}

QString Filter(const QString &name, const QStringList &patterns)
{
    return name + QLatin1String(" (") + patterns.join(QLatin1Char(' ')) + QLatin1Char(')');
}

} // namespace

QString FileDialogFilters(const std::vector<FileType> &types)
{
    QStringList filters, everyPattern;
    for (const FileType &type : types) {
        QStringList patterns;
        for (const std::string &pattern : type.patterns) {
            const QString text = QString::fromStdString(pattern).trimmed();
            if (text.isEmpty())
                continue;
            patterns << text;
            if (!everyPattern.contains(text))
                everyPattern << text;
        }
        if (!patterns.isEmpty())
            filters << Filter(FilterName(type.description), patterns);
    }
    if (!everyPattern.isEmpty())
        filters.prepend(Filter(QStringLiteral("All supported files"), everyPattern));
    filters << QStringLiteral("All files (*)");
    return filters.join(QLatin1String(";;"));
}
