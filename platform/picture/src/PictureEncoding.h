#pragma once
#include "PictureFile.h"

#include <string>
#include <vector>

// The pixels as the bytes of a file of the format: PNG through Qt's writer, JPEG through
// libjpeg's compressor. Returns false, with the reason in error, when the encoder fails.
bool EncodePicture(const PicturePixels &pixels, PictureFormat format,
                   std::vector<unsigned char> &bytes, std::string &error);
