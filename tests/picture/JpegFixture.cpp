/*
 * Makes the JPEG bytes and images that the picture tests use, and edits such bytes into variants
 * with a false size. An image passes through Encode to become a byte vector, in which FindMarker
 * finds the frame header that DeclareSize overwrites. StoredPicture reads its bytes from the Qt
 * resources instead and returns an empty vector if they cannot be opened.
 */
#include "JpegFixture.h"

#include <QFile>

#include <cstdio>
#include <cstdlib>

#include <jpeglib.h>

namespace JpegFixture {

const QRgb QuadrantColours[4] = {qRgb(200, 30, 40), qRgb(30, 180, 60), qRgb(40, 60, 200),
                                 qRgb(230, 210, 50)};

std::vector<unsigned char> StoredPicture()
{
    QFile file(":/picture.jpg");
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return ToVector(file.readAll());
}

std::vector<unsigned char> Encode(const QImage &image, int quality)
{
    // Three bytes a pixel in red, green, blue order, which is what input_components and JCS_RGB
    // promise to libjpeg below.
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char *buffer = nullptr;
    unsigned long size = 0;
    // With a null buffer libjpeg allocates the output itself. Pointer and size are final only
    // after jpeg_finish_compress, and the memory is then ours to free.
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = JDIMENSION(rgb.width());
    info.image_height = JDIMENSION(rgb.height());
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, quality, TRUE);
    // Must follow jpeg_set_defaults, which sets the first component to 2 x 2 sampling and would
    // undo this.
    for (int c = 0; c < 3; ++c) {
        info.comp_info[c].h_samp_factor = 1;
        info.comp_info[c].v_samp_factor = 1;
    }
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        JSAMPROW row = const_cast<uchar *>(rgb.constScanLine(int(info.next_scanline)));
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    std::vector<unsigned char> bytes(buffer, buffer + size);
    jpeg_destroy_compress(&info);
    std::free(buffer);
    return bytes;
}

QImage Quadrants()
{
    QImage image(16, 16, QImage::Format_RGB32);
    // Pixel (12, 4) gives index 0 * 2 + 1 = 1, the top right colour.
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            image.setPixel(x, y, QuadrantColours[(y / 8) * 2 + x / 8]);
    return image;
}

QImage Pattern()
{
    QImage image(64, 48, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb((x * 4) & 255, (y * 5) & 255, ((x ^ y) * 8) & 255));
    return image;
}

qsizetype FindMarker(const std::vector<unsigned char> &bytes, unsigned char code)
{
    // Adding to i, not subtracting from size(), keeps an empty vector from wrapping round.
    for (size_t i = 0; i + 1 < bytes.size(); ++i)
        if (bytes[i] == 0xFF && bytes[i + 1] == code)
            return qsizetype(i);
    return -1;
}

void DeclareSize(std::vector<unsigned char> &bytes, int width, int height)
{
    // Baseline frame header: FF C0, length (2), precision (1), height (2), width (2).
    const qsizetype frame = FindMarker(bytes, 0xC0);
    if (frame < 0 || size_t(frame) + 9 > bytes.size())
        return;
    // JPEG stores numbers high byte first: a height of 20000 (0x4E20) becomes 4E 20.
    bytes[size_t(frame) + 5] = static_cast<unsigned char>(height >> 8);
    bytes[size_t(frame) + 6] = static_cast<unsigned char>(height & 0xFF);
    bytes[size_t(frame) + 7] = static_cast<unsigned char>(width >> 8);
    bytes[size_t(frame) + 8] = static_cast<unsigned char>(width & 0xFF);
}

QByteArray ToByteArray(const std::vector<unsigned char> &bytes)
{
    return QByteArray(reinterpret_cast<const char *>(bytes.data()), qsizetype(bytes.size()));
}

std::vector<unsigned char> ToVector(const QByteArray &bytes)
{
    return std::vector<unsigned char>(bytes.begin(), bytes.end());
}

} // namespace JpegFixture
