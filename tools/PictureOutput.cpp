#include "PictureOutput.h"

#include "PictureFile.h"

#include <QFile>

CliOption PictureOutputOption(std::string help, QString &target, std::string missing)
{
    return {.name = QStringLiteral("output"),
            .valueName = QStringLiteral("FILE"),
            .help = std::move(help),
            .read =
                [&target](const QString &value) {
                    if (value.isEmpty())
                        return std::string("--output: needs a file name");
                    const std::string path = value.toStdString();
                    if (!PictureFormatOf(path))
                        return "--output: '" + path +
                               "' names no picture format this program writes; end it in .png, "
                               ".jpg or .jpeg";
                    target = value;
                    return std::string();
                },
            .missing = std::move(missing)};
}

bool WritePicture(const QImage &image, const QString &output, std::string &error)
{
    const QImage pixels = image.convertToFormat(QImage::Format_RGB32);
    return SavePicture({pixels.constBits(), pixels.width(), pixels.height(), pixels.bytesPerLine()},
                       QFile::encodeName(output).toStdString(), error);
}
