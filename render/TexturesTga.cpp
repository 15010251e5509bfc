// TGA decoder: 24 and 32-bit true colour, uncompressed (type 2) or run-length (type 10). It skips
// an identification field, flips files with a top-left origin, and refuses run-length data that
// would run past the image or past the file. The picture is decoded in place: it is the only
// buffer the size of the image.
#include "render/TextureDecoding.h"

#include <algorithm>

namespace render {
namespace {

using namespace decoding;

constexpr std::size_t kHeader = 18;
constexpr const char* kCaption = "TGA File Error";

ReaderMessage CannotLoad(std::string_view shownName, const QString& reason) {
  return Message(QStringLiteral("Couldn't load %1%2").arg(Quoted(shownName), reason), kCaption);
}

ReaderMessage CannotRead(std::string_view shownName) {
  return Message(QStringLiteral("Couldn't read file %1.").arg(Quoted(shownName)), kCaption);
}

// Walks the run-length packets that make `total` pixels of `bpp` bytes: false when the data ends
// early or a packet would run past the last pixel. With `image` null it only counts, so that a
// file whose data is cut short is refused before the picture is allocated.
bool DecodeRunLength(Bytes data, std::size_t bpp, std::size_t total, std::uint8_t* image) {
  std::size_t produced = 0;
  std::size_t at = 0;
  while (produced < total) {
    if (at >= data.size()) {
      return false;
    }
    const std::uint8_t header = data[at++];
    const std::size_t count = (header & 0x7F) + 1u;
    const std::size_t bytes = header < 128 ? count * bpp : bpp;
    if (count > total - produced || data.size() - at < bytes) {
      return false;
    }
    if (image != nullptr) {
      std::uint8_t* target = image + produced * bpp;
      if (header < 128) {
        std::copy_n(data.data() + at, bytes, target);
      } else {
        for (std::size_t i = 0; i < count; ++i) {
          std::copy_n(data.data() + at, bpp, target + i * bpp);
        }
      }
    }
    at += bytes;
    produced += count;
  }
  return true;
}

// Stored blue, green, red (alpha) become red, green, blue (alpha), and rows stored from the top
// are turned to run from the bottom, in place.
void ToPixelOrder(PixelBuffer& image, std::size_t bpp, bool topLeft) {
  for (std::size_t at = 0; at < image.pixels.size(); at += bpp) {
    std::swap(image.pixels[at], image.pixels[at + 2]);
  }
  if (!topLeft) {
    return;
  }
  const std::size_t rowBytes = image.RowBytes();
  for (std::size_t top = 0, bottom = image.height - 1u; top < bottom; ++top, --bottom) {
    std::swap_ranges(image.pixels.begin() + static_cast<std::ptrdiff_t>(top * rowBytes),
                     image.pixels.begin() + static_cast<std::ptrdiff_t>((top + 1) * rowBytes),
                     image.pixels.begin() + static_cast<std::ptrdiff_t>(bottom * rowBytes));
  }
}

}  // namespace

DecodeOutcome DecodeTga(Bytes file, std::string_view shownName, std::size_t maxPixels) {
  if (file.size() < kHeader) {
    throw platform::EInOutError(
        platform::ioerror::kReadBeyondEnd,
        QString::fromUtf8(platform::messages::kIoErrorFmt).arg(platform::ioerror::kReadBeyondEnd));
  }
  const std::size_t idLength = file[0];
  const std::uint8_t colourMapType = file[1];
  const std::uint8_t imageType = file[2];
  const std::uint32_t width = Le16(file, 12);
  const std::uint32_t height = Le16(file, 14);
  const std::uint8_t bitsPerPixel = file[16];
  const bool topLeft = (file[17] & 0x20) != 0;

  if (imageType != 2 && imageType != 10) {
    return CannotLoad(shownName, QStringLiteral(". Only 24 and 32bit TGA supported."));
  }
  if (colourMapType != 0) {
    return CannotLoad(shownName, QStringLiteral(". Colormapped TGA files not supported."));
  }
  // Other depths above 24 (25 to 31, 40, ...) would not fit the three or four bytes a pixel.
  if (bitsPerPixel != 24 && bitsPerPixel != 32) {
    return CannotLoad(shownName, QStringLiteral(". Only 24 and 32 bit TGA files supported."));
  }
  const std::size_t bpp = bitsPerPixel / 8u;
  // No texture can be made of an image without pixels, as the other readers and libjpeg agree.
  if (width == 0 || height == 0) {
    return CannotLoad(shownName,
                      QStringLiteral(". Unsupported image size %1 x %2.").arg(width).arg(height));
  }
  CheckPixelCount(width, height, maxPixels);

  const std::size_t pixels = std::size_t{width} * height;
  const std::size_t dataStart = std::min(file.size(), kHeader + idLength);
  const Bytes data = file.subspan(dataStart);
  const bool runLength = imageType == 10;
  if (runLength ? !DecodeRunLength(data, bpp, pixels, nullptr) : data.size() < pixels * bpp) {
    return CannotRead(shownName);
  }

  PixelBuffer image;
  image.width = static_cast<std::uint16_t>(width);
  image.height = static_cast<std::uint16_t>(height);
  image.format = bpp == 3 ? GL_RGB : GL_RGBA;
  image.pixels.resize(pixels * bpp);
  if (runLength) {
    DecodeRunLength(data, bpp, pixels, image.pixels.data());
  } else {
    std::copy_n(data.begin(), image.pixels.size(), image.pixels.begin());
  }
  ToPixelOrder(image, bpp, topLeft);
  return image;
}

}  // namespace render
