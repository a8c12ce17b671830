/*
 * Builds a QFont from a TFont. The requested family leads the list and any substitutes from a
 * fixed table follow, so Qt can fall back along the list when a face is missing.
 */
#include "FontSubstitutes.h"

#include <array>
#include <string_view>

namespace {

struct Substitute
{
    std::string_view Name;
    std::array<const char *, 2> Faces;
};

// Names are compared exactly, case included; a name not listed here yields just itself.
constexpr std::array Substitutes = {
    Substitute{"Kristen ITC", {"Comic Neue", "Comic Sans MS"}},
    Substitute{"MS Sans Serif", {"Liberation Sans", "DejaVu Sans"}},
};

} // namespace

QStringList FontFamilies(const std::string &name)
{
    QStringList families{QString::fromStdString(name)};
    for (const Substitute &substitute : Substitutes)
        if (substitute.Name == name)
            for (const char *face : substitute.Faces)
                families << QString::fromLatin1(face);
    return families;
}

QFont ToQFont(const TFont &font)
{
    QFont result;
    result.setFamilies(FontFamilies(font.Name));
    // A size in pixels, unlike one in points, does not vary with the screen's DPI.
    result.setPixelSize(font.PixelHeight);
    result.setBold(font.Bold);
    return result;
}
