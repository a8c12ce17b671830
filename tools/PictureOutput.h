#pragma once
#include "CommandLine.h"

#include <QImage>
#include <QString>

#include <string>

// The --output option of a command that saves a picture: a file name whose extension names a
// format this program writes (.png, .jpg, .jpeg, or none for PNG), or "-" for standard output.
// A required one says missing when it is absent.
CliOption PictureOutputOption(std::string help, QString &target, std::string missing = {});

// Saves image (any format; it is converted) to output as every picture of this program is saved:
// see SavePicture. Returns false, with one line naming output in error, when it cannot.
bool WritePicture(const QImage &image, const QString &output, std::string &error);
