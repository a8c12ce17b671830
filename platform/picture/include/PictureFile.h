#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// A picture's pixels where they lie in memory: Height rows from the top, BytesPerLine bytes apart,
// each pixel a 32-bit word 0xffRRGGBB in the machine's byte order.
struct PicturePixels
{
    const unsigned char *Bits = nullptr;
    int Width = 0;
    int Height = 0;
    std::ptrdiff_t BytesPerLine = 0;
};

enum class PictureFormat
{
    Png,
    Jpeg,
};

// The format a picture's file name asks for: .png, or .jpg or .jpeg for JPEG, in any case. A
// name with no extension (a device, a FIFO, "-") gets PNG. Any other extension gets none.
std::optional<PictureFormat> PictureFormatOf(std::string_view path);

// Saves the pixels to path in the format its name asks for; "-" is standard output. A new file or
// an existing regular one is written through a temporary file beside it that is renamed over it
// at the end, so a failure leaves no file behind and never a half-written one. An existing path
// that is not a regular file (a device, a FIFO, a socket) is written as it is and never replaced.
// Returns false, with one line naming path and the system's reason in error, when it cannot.
bool SavePicture(const PicturePixels &pixels, const std::string &path, std::string &error);
