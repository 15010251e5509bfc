// TGA decoder: 24 and 32-bit true colour, uncompressed (type 2) or run-length (type 10). It skips
// an identification field, flips files with a top-left origin, and refuses run-length data that
// would run past the image or past the file.
#include "render/TextureDecoding.h"

#include <algorithm>

namespace render {
namespace {

using namespace decoding;

constexpr std::size_t kHeader = 18;
constexpr const char* kCaption = "TGA File Error";

ReaderMessage CannotLoad(std::string_view shownName, const char* reason) {
  return Message(
      QStringLiteral("Couldn't load %1%2").arg(Quoted(shownName), QString::fromUtf8(reason)),
      kCaption);
}

ReaderMessage CannotRead(std::string_view shownName) {
  return Message(QStringLiteral("Couldn't read file %1.").arg(Quoted(shownName)), kCaption);
}

// Decodes run-length packets into `image` (stored pixel order); false when the data ends early or a
// packet would run past the last pixel.
bool DecodeRunLength(Bytes data, std::size_t bpp, std::vector<std::uint8_t>& image) {
  const std::size_t total = image.size() / bpp;
  std::size_t produced = 0;
  std::size_t at = 0;
  while (produced < total) {
    if (at >= data.size()) {
      return false;
    }
    const std::uint8_t header = data[at++];
    const std::size_t count = (header & 0x7F) + 1u;
    if (count > total - produced) {
      return false;
    }
    std::uint8_t* target = image.data() + produced * bpp;
    if (header < 128) {
      if (data.size() - at < count * bpp) {
        return false;
      }
      std::copy_n(data.data() + at, count * bpp, target);
      at += count * bpp;
    } else {
      if (data.size() - at < bpp) {
        return false;
      }
      for (std::size_t i = 0; i < count; ++i) {
        std::copy_n(data.data() + at, bpp, target + i * bpp);
      }
      at += bpp;
    }
    produced += count;
  }
  return true;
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
    return CannotLoad(shownName, ". Only 24 and 32bit TGA supported.");
  }
  if (colourMapType != 0) {
    return CannotLoad(shownName, ". Colormapped TGA files not supported.");
  }
  // Other depths above 24 (25 to 31, 40, ...) would not fit the three or four bytes a pixel.
  if (bitsPerPixel != 24 && bitsPerPixel != 32) {
    return CannotLoad(shownName, ". Only 24 and 32 bit TGA files supported.");
  }
  const std::size_t bpp = bitsPerPixel / 8u;
  CheckPixelCount(width, height, maxPixels);

  const std::size_t bytes = std::size_t{width} * height * bpp;
  const std::size_t dataStart = std::min(file.size(), kHeader + idLength);
  const Bytes data = file.subspan(dataStart);
  std::vector<std::uint8_t> stored;
  if (imageType == 2) {
    if (data.size() < bytes) {
      return CannotRead(shownName);
    }
    stored.assign(data.begin(), data.begin() + static_cast<std::ptrdiff_t>(bytes));
  } else {
    // Each packet yields at most 128 pixels from at least 1 + bpp bytes: refuse before allocating
    // when the data cannot possibly fill the image.
    if ((data.size() / (1 + bpp) + 1) * 128 < std::size_t{width} * height) {
      return CannotRead(shownName);
    }
    stored.resize(bytes);
    if (!DecodeRunLength(data, bpp, stored)) {
      return CannotRead(shownName);
    }
  }

  PixelBuffer image;
  image.width = static_cast<std::uint16_t>(width);
  image.height = static_cast<std::uint16_t>(height);
  image.format = bpp == 3 ? GL_RGB : GL_RGBA;
  image.pixels.resize(bytes);
  const std::size_t rowBytes = image.RowBytes();
  for (std::size_t row = 0; row < height; ++row) {
    // Rows run from the bottom unless the descriptor says the origin is top left.
    const std::size_t y = topLeft ? height - 1 - row : row;
    const std::uint8_t* source = stored.data() + row * rowBytes;
    std::uint8_t* target = image.pixels.data() + y * rowBytes;
    for (std::size_t x = 0; x < rowBytes; x += bpp) {
      target[x] = source[x + 2];
      target[x + 1] = source[x + 1];
      target[x + 2] = source[x];
      if (bpp == 4) {
        target[x + 3] = source[x + 3];
      }
    }
  }
  return image;
}

}  // namespace render
