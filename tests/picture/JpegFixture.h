#pragma once

#include <QByteArray>
#include <QImage>

#include <vector>

// Pictures for the picture tests, made in the test itself instead of stored as binary files.
namespace JpegFixture {

// The picture the window shows, as committed.
std::vector<unsigned char> StoredPicture();

// A baseline JPEG made with libjpeg, without chroma subsampling, so flat 8 x 8 blocks decode flat.
std::vector<unsigned char> Encode(const QImage &image, int quality);

// 16 x 16: four flat 8 x 8 blocks in QuadrantColours order (top left, top right, bottom left,
// bottom right).
QImage Quadrants();
extern const QRgb QuadrantColours[4];

// 64 x 48 with fine detail, so there is plenty of scan data to damage.
QImage Pattern();

// Where the marker 0xFF code starts, or -1.
qsizetype FindMarker(const std::vector<unsigned char> &bytes, unsigned char code);

// Sets the size a frame header declares, leaving the scan data as it is.
void DeclareSize(std::vector<unsigned char> &bytes, int width, int height);

QByteArray ToByteArray(const std::vector<unsigned char> &bytes);
std::vector<unsigned char> ToVector(const QByteArray &bytes);

} // namespace JpegFixture
