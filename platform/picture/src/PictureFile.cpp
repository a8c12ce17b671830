#include "PictureFile.h"

#include "FileOutput.h"
#include "PictureEncoding.h"

#include <algorithm>
#include <cctype>

std::optional<PictureFormat> PictureFormatOf(std::string_view path)
{
    const std::string_view name = path.substr(path.rfind('/') + 1);
    const std::size_t dot = name.rfind('.');
    // A leading dot marks a hidden name, not an extension.
    if (dot == std::string_view::npos || dot == 0)
        return PictureFormat::Png;
    std::string extension(name.substr(dot + 1));
    std::ranges::transform(extension, extension.begin(),
                           [](unsigned char c) { return char(std::tolower(c)); });
    if (extension == "png")
        return PictureFormat::Png;
    if (extension == "jpg" || extension == "jpeg")
        return PictureFormat::Jpeg;
    return std::nullopt;
}

bool SavePicture(const PicturePixels &pixels, const std::string &path, std::string &error)
{
    const std::optional<PictureFormat> format = PictureFormatOf(path);
    if (!format) {
        error = "cannot write '" + path + "': its extension names no format this program writes " +
                "(.png, .jpg or .jpeg)";
        return false;
    }
    std::vector<unsigned char> bytes;
    if (!EncodePicture(pixels, *format, bytes, error)) {
        error = "cannot write '" + path + "': " + error;
        return false;
    }
    return WriteFileBytes(bytes, path, error);
}
