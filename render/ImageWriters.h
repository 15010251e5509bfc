#pragma once

// Small writers for the three texture formats, for test fixtures and the default asset pack.
// Each takes a pixel buffer as the texture readers produce it (rows bottom-up) and returns the
// file's bytes; the picture comes out the same way up as it was in the buffer.

#include "render/PixelBuffer.h"

#include <string>

namespace render {

// 24-bit uncompressed BMP, bottom-up rows padded to four bytes; alpha is dropped.
std::string EncodeBmp24(const PixelBuffer& image);

struct TgaOptions {
  int bitsPerPixel = 24;       // 24 or 32 (32 takes alpha from an RGBA buffer, else 255)
  bool runLength = false;      // image type 10 instead of 2
  bool topLeftOrigin = false;  // rows stored top-down, with descriptor bit 5 set
  std::string id;              // identification field (at most 255 bytes)
};
std::string EncodeTga(const PixelBuffer& image, const TgaOptions& options = {});

struct JpegOptions {
  int quality = 90;
  bool grayscale = false;    // one channel, taken from red
  bool progressive = false;  // progressive scans instead of one baseline scan
  // The last progressive scan repeated this many times more: a valid picture with very many
  // scans, each of which costs a decoder a pass over the image (fixtures of hostile files).
  int repeatLastScan = 0;
};
// Baseline JPEG through libjpeg-turbo; alpha is dropped. Raises platform::Exception on failure.
std::string EncodeJpeg(const PixelBuffer& image, const JpegOptions& options = {});

// Writes bytes to a file as platform::ReplaceFile does; raises EInOutError.
void WriteImageFile(const std::string& path, const std::string& bytes);

}  // namespace render
