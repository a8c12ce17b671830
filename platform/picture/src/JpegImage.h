#pragma once

#include <QByteArray>
#include <QImage>
#include <QSemaphore>

#include <exception>
#include <string>
#include <vector>

// A stored JPEG picture. Loading reads only the header, for the size; the pixels are decoded with
// libjpeg the first time they are asked for, or ahead of that on a worker thread, and kept for
// every later paint. Corrupt data never crashes: a bad header leaves the picture empty, a bad
// body gives a null image, and Error() says why.
class TJPEGImage
{
  public:
    TJPEGImage() = default;
    ~TJPEGImage();
    TJPEGImage(const TJPEGImage &) = delete;
    TJPEGImage &operator=(const TJPEGImage &) = delete;

    // Replace the stored picture. False (and Empty()) when the data is not a usable JPEG.
    bool LoadFromBytes(std::vector<unsigned char> bytes);
    // The same, reading the bytes from a file or a Qt resource path such as ":/picture.jpg".
    bool LoadFromResource(const std::string &qrcPath);

    bool Empty() const { return Bytes.isEmpty(); }
    int Width() const { return PictureWidth; }
    int Height() const { return PictureHeight; }

    // The decoded pixels, or a null image when the picture is empty or its data is corrupt.
    // A failed decode is remembered and not tried again until the next load.
    const QImage &Decoded();
    // Starts decoding on a thread of Qt's pool, so that the pixels are ready by the time a window
    // that is still being built first paints them. Whatever asks for the outcome waits for it.
    void DecodeAhead();

    // How many times this object has run libjpeg over the pixel data.
    int DecodeCount() const;
    // Why the last load or decode failed; empty when nothing has failed.
    const std::string &Error() const;

    // The largest width or height accepted, so a forged header cannot make us allocate gigabytes.
    static constexpr int MaxSide = 16384;

  private:
    bool Load(QByteArray bytes);
    void Clear();
    void Decode();
    void FinishDecodingAhead() const;

    QByteArray Bytes; // the stored JPEG, or a view of it where the program keeps it
    int PictureWidth = 0;
    int PictureHeight = 0;
    QImage Pixels;
    bool DecodeTried = false;
    int Decodes = 0;
    std::string Message;
    // While a decode ahead runs, it alone touches the members above; it releases this when done.
    mutable QSemaphore decodedAhead;
    mutable bool decodingAhead = false;
    mutable std::exception_ptr decodeAheadFailure;
};
