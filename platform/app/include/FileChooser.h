#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

// A kind of file the program opens: its name and the name patterns of its files, such as
// "GeoJSON" with {"*.geojson", "*.json"}.
struct FileType
{
    std::string description;
    std::vector<std::string> patterns;
};

using FileChooser = std::function<std::optional<std::string>(const std::string &title,
                                                             const std::vector<FileType> &types)>;

// Asks the user for one existing file to open, in a modal dialog over the main window; the types
// become the dialog's filters, preceded by "All supported files" (every pattern) and followed by
// "All files (*)". Nothing when the user cancels.
std::optional<std::string> ChooseFileToOpen(const std::string &title,
                                            const std::vector<FileType> &types);

// Tests put in a chooser that does not block; an empty one restores the dialog.
void SetFileChooser(FileChooser chooser);
