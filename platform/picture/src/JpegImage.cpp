#include "JpegImage.h"

#include "JpegErrorManager.h"

#include <QFile>
#include <QResource>
#include <QThreadPool>

#include <cstdio>
#include <utility>

namespace {

// The functions that call setjmp own no objects with destructors, so the jump skips nothing.
// Each returns false with the error text in manager.Text.

void ReadFrom(jpeg_decompress_struct &info, const QByteArray &bytes)
{
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char *>(bytes.constData()),
                 static_cast<unsigned long>(bytes.size()));
}

bool ReadHeader(jpeg_decompress_struct &info, JpegErrorManager &manager, const QByteArray &bytes)
{
    if (setjmp(manager.Jump))
        return false;
    ReadFrom(info, bytes);
    jpeg_read_header(&info, TRUE);
    return true;
}

bool ReadPixels(jpeg_decompress_struct &info, JpegErrorManager &manager, const QByteArray &bytes,
                QImage &pixels)
{
    if (setjmp(manager.Jump))
        return false;
    ReadFrom(info, bytes);
    jpeg_read_header(&info, TRUE);
    info.out_color_space = JCS_RGB;
    info.scale_num = 1;
    info.scale_denom = 1;
    jpeg_start_decompress(&info);
    if (info.output_width != unsigned(pixels.width()) ||
        info.output_height != unsigned(pixels.height()) || info.output_components != 3) {
        std::snprintf(manager.Text, sizeof manager.Text, "JPEG output is not %d x %d RGB",
                      pixels.width(), pixels.height());
        return false;
    }
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = pixels.scanLine(int(info.output_scanline));
        if (jpeg_read_scanlines(&info, &row, 1) != 1) {
            std::snprintf(manager.Text, sizeof manager.Text, "JPEG data stopped at row %u",
                          info.output_scanline);
            return false;
        }
    }
    jpeg_finish_decompress(&info);
    return true;
}

// One libjpeg decompressor with our error manager, destroyed however the read ends.
class Decompressor
{
  public:
    Decompressor()
    {
        Info.err = UseJpegErrorManager(Manager);
        jpeg_create_decompress(&Info);
    }
    ~Decompressor() { jpeg_destroy_decompress(&Info); }
    Decompressor(const Decompressor &) = delete;
    Decompressor &operator=(const Decompressor &) = delete;

    jpeg_decompress_struct Info{};
    JpegErrorManager Manager{};
};

} // namespace

TJPEGImage::~TJPEGImage()
{
    if (decodingAhead)
        decodedAhead.acquire();
}

void TJPEGImage::FinishDecodingAhead() const
{
    if (!decodingAhead)
        return;
    decodedAhead.acquire();
    decodingAhead = false;
    if (decodeAheadFailure)
        std::rethrow_exception(std::exchange(decodeAheadFailure, nullptr));
}

int TJPEGImage::DecodeCount() const
{
    FinishDecodingAhead();
    return Decodes;
}

const std::string &TJPEGImage::Error() const
{
    FinishDecodingAhead();
    return Message;
}

void TJPEGImage::Clear()
{
    FinishDecodingAhead();
    Bytes.clear();
    PictureWidth = 0;
    PictureHeight = 0;
    Pixels = QImage();
    DecodeTried = false;
    Message.clear();
}

bool TJPEGImage::LoadFromBytes(std::vector<unsigned char> bytes)
{
    return Load(QByteArray(reinterpret_cast<const char *>(bytes.data()), qsizetype(bytes.size())));
}

bool TJPEGImage::LoadFromResource(const std::string &qrcPath)
{
    const QString path = QString::fromStdString(qrcPath);
    // A picture stored uncompressed in the program is read where it lies, not copied.
    if (const QResource resource(path);
        resource.isValid() && resource.compressionAlgorithm() == QResource::NoCompression)
        return Load(QByteArray::fromRawData(reinterpret_cast<const char *>(resource.data()),
                                            qsizetype(resource.size())));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        Clear();
        Message = "cannot open " + qrcPath + ": " + file.errorString().toStdString();
        return false;
    }
    return Load(file.readAll());
}

bool TJPEGImage::Load(QByteArray bytes)
{
    Clear();
    if (bytes.isEmpty()) {
        Message = "no JPEG data";
        return false;
    }
    Decompressor jpeg;
    if (!ReadHeader(jpeg.Info, jpeg.Manager, bytes)) {
        Message = std::string("not a readable JPEG: ") + jpeg.Manager.Text;
        return false;
    }
    const auto width = jpeg.Info.image_width;
    const auto height = jpeg.Info.image_height;
    if (width > unsigned(MaxSide) || height > unsigned(MaxSide)) {
        Message = "JPEG size " + std::to_string(width) + " x " + std::to_string(height) +
                  " is larger than " + std::to_string(MaxSide) + " pixels a side";
        return false;
    }
    Bytes = std::move(bytes);
    PictureWidth = int(width);
    PictureHeight = int(height);
    return true;
}

void TJPEGImage::DecodeAhead()
{
    FinishDecodingAhead();
    if (DecodeTried || Empty())
        return;
    // On a thread of Qt's pool, which stays for more work: a thread of our own would end with the
    // decode, and ending a thread runs C library code that nothing else at start-up touches.
    decodingAhead = true;
    QThreadPool::globalInstance()->start([this] {
        try {
            Decode();
        } catch (...) {
            decodeAheadFailure = std::current_exception();
        }
        decodedAhead.release();
    });
}

const QImage &TJPEGImage::Decoded()
{
    FinishDecodingAhead();
    if (!DecodeTried && !Empty())
        Decode();
    return Pixels;
}

void TJPEGImage::Decode()
{
    DecodeTried = true;
    ++Decodes;
    // libjpeg writes red, green and blue bytes, which is Qt's RGB888: decoded straight into the
    // image's rows, at three bytes a pixel where RGB32 would take four.
    QImage pixels(PictureWidth, PictureHeight, QImage::Format_RGB888);
    if (pixels.isNull()) {
        Message = "no memory for a " + std::to_string(PictureWidth) + " x " +
                  std::to_string(PictureHeight) + " picture";
        return;
    }
    Decompressor jpeg;
    if (!ReadPixels(jpeg.Info, jpeg.Manager, Bytes, pixels)) {
        Message = std::string("corrupt JPEG data: ") + jpeg.Manager.Text;
        return;
    }
    Pixels = std::move(pixels);
}
