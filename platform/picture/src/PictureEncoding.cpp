#include "PictureEncoding.h"

#include "JpegErrorManager.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>

#include <cstdint>
#include <cstdlib>

namespace {

constexpr int JpegQuality = 92;

QImage ImageOver(const PicturePixels &pixels)
{
    return QImage(pixels.Bits, pixels.Width, pixels.Height, qsizetype(pixels.BytesPerLine),
                  QImage::Format_RGB32);
}

bool EncodePng(const PicturePixels &pixels, std::vector<unsigned char> &bytes, std::string &error)
{
    QByteArray png;
    QBuffer buffer(&png);
    if (!buffer.open(QIODevice::WriteOnly) || !ImageOver(pixels).save(&buffer, "PNG")) {
        error = "the PNG writer failed";
        return false;
    }
    bytes.assign(png.cbegin(), png.cend());
    return true;
}

// One libjpeg compressor with our error manager and the memory it writes to, released however the
// compression ends.
class Compressor
{
  public:
    Compressor()
    {
        Info.err = UseJpegErrorManager(Manager);
        jpeg_create_compress(&Info);
    }
    ~Compressor()
    {
        jpeg_destroy_compress(&Info);
        std::free(Output);
    }
    Compressor(const Compressor &) = delete;
    Compressor &operator=(const Compressor &) = delete;

    jpeg_compress_struct Info{};
    JpegErrorManager Manager{};
    unsigned char *Output = nullptr;
    unsigned long OutputSize = 0;
};

// Owns no objects with destructors: a libjpeg error jumps back to the setjmp here.
bool Compress(Compressor &jpeg, const PicturePixels &pixels, unsigned char *row)
{
    if (setjmp(jpeg.Manager.Jump))
        return false;
    jpeg_compress_struct &info = jpeg.Info;
    jpeg_mem_dest(&info, &jpeg.Output, &jpeg.OutputSize);
    info.image_width = JDIMENSION(pixels.Width);
    info.image_height = JDIMENSION(pixels.Height);
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, JpegQuality, TRUE);
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        const auto *source = reinterpret_cast<const std::uint32_t *>(
            pixels.Bits + std::ptrdiff_t(info.next_scanline) * pixels.BytesPerLine);
        for (int x = 0; x < pixels.Width; ++x) {
            row[3 * x] = static_cast<unsigned char>(source[x] >> 16);
            row[3 * x + 1] = static_cast<unsigned char>(source[x] >> 8);
            row[3 * x + 2] = static_cast<unsigned char>(source[x]);
        }
        JSAMPROW rows[] = {row};
        jpeg_write_scanlines(&info, rows, 1);
    }
    jpeg_finish_compress(&info);
    return true;
}

bool EncodeJpeg(const PicturePixels &pixels, std::vector<unsigned char> &bytes, std::string &error)
{
    std::vector<unsigned char> row(std::size_t(pixels.Width) * 3);
    Compressor jpeg;
    if (!Compress(jpeg, pixels, row.data())) {
        error = std::string("the JPEG compressor failed: ") + jpeg.Manager.Text;
        return false;
    }
    bytes.assign(jpeg.Output, jpeg.Output + jpeg.OutputSize);
    return true;
}

} // namespace

bool EncodePicture(const PicturePixels &pixels, PictureFormat format,
                   std::vector<unsigned char> &bytes, std::string &error)
{
    if (pixels.Bits == nullptr || pixels.Width < 1 || pixels.Height < 1) {
        error = "the picture is empty";
        return false;
    }
    switch (format) {
    case PictureFormat::Png:
        return EncodePng(pixels, bytes, error);
    case PictureFormat::Jpeg:
        return EncodeJpeg(pixels, bytes, error);
    }
    error = "unknown picture format";
    return false;
}
