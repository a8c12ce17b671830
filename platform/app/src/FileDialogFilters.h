#pragma once
#include "FileChooser.h"

#include <QString>

// The file dialog's filters for these types, one per type, preceded by one that takes every
// pattern of them all and followed by one that takes any file, in the form Qt's file dialogs
// read: "Name (*.a *.b);;...".
QString FileDialogFilters(const std::vector<FileType> &types);
