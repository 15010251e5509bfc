// BMP decoder. The game's own files are 24-bit bottom-up with a 40-byte information header; rows
// are padded to four bytes. Beyond that it reads top-down files, 32-bit and 8-bit palettised
// files and larger information headers, and refuses every other kind with a message.
#include "render/TextureDecoding.h"

namespace render {
namespace {

using namespace decoding;

constexpr const char* kCaption = "BMP Unit";
// The information header starts at byte 14, so field offsets in DecodeBmp count from the start of
// the file: width at 18 is byte 4 of that header.
constexpr std::size_t kFileHeader = 14;
constexpr std::size_t kInfoHeader = 40;

ReaderMessage Refusal(std::string_view shownName, const QString& detail) {
  return Message(QStringLiteral("Couldn't load %1. %2").arg(Quoted(shownName), detail), kCaption);
}

}  // namespace

DecodeOutcome DecodeBmp(Bytes file, std::string_view shownName, std::size_t maxPixels) {
  // At least 54 bytes are present after this check, which covers all the fixed fields read below;
  // the last one ends at byte 50.
  if (file.size() < kFileHeader + kInfoHeader) {
    return Message(QStringLiteral("Error reading bitmap header"), kCaption);
  }
  const std::uint32_t infoSize = Le32(file, 14);
  // Width and height are signed in the file, and a negative height marks rows stored from the top.
  const auto width = static_cast<std::int32_t>(Le32(file, 18));
  const auto storedHeight = static_cast<std::int32_t>(Le32(file, 22));
  const std::uint32_t bitCount = Le16(file, 28);
  const std::uint32_t compression = Le32(file, 30);
  const std::uint32_t imageSize = Le32(file, 34);
  const std::uint32_t coloursUsed = Le32(file, 46);

  if (infoSize < kInfoHeader) {
    return Refusal(shownName, QStringLiteral("OS/2 bitmaps are not supported."));
  }
  if (compression != 0 || (bitCount != 8 && bitCount != 24 && bitCount != 32)) {
    return Refusal(shownName,
                   QStringLiteral("Only uncompressed 8, 24 and 32 bit BMP files supported."));
  }
  const bool topDown = storedHeight < 0;
  // Widened to 64 bits before negating, because the lowest 32-bit value has no positive
  // counterpart in 32 bits.
  const std::int64_t height = topDown ? -std::int64_t{storedHeight} : storedHeight;
  // PixelBuffer holds its sides in 16 bits, so larger ones are refused before the casts below
  // could cut them.
  if (width <= 0 || height == 0 || width > 0xFFFF || height > 0xFFFF) {
    return Refusal(shownName,
                   QStringLiteral("Unsupported image size %1 x %2.").arg(width).arg(storedHeight));
  }
  // The header may be longer than 40 bytes. This check also keeps the subtraction of paletteStart
  // below from wrapping.
  if (file.size() < kFileHeader + infoSize) {
    return Message(QStringLiteral("Error reading bitmap header"), kCaption);
  }

  // The colour table follows the information header; 8-bit files with no count have 256 entries.
  const std::uint64_t paletteStart = kFileHeader + std::uint64_t{infoSize};
  // A count given in a 24 or 32-bit file is honoured too, so its table is skipped before the
  // pixels. An 8-bit file with count 0 needs 256 x 4 = 1024 bytes.
  const std::uint64_t entries = bitCount == 8 && coloursUsed == 0 ? 256 : coloursUsed;
  if (file.size() - paletteStart < entries * 4) {
    return Message(QStringLiteral("Error reading palette"), kCaption);
  }

  // Rounds the row's bits up to whole 32-bit words: 5 pixels of 24 bits are 120 bits, (120 + 31) /
  // 32 = 4 words, so 16 bytes for 15 used.
  const std::uint64_t stride = (std::uint64_t(width) * bitCount + 31) / 32 * 4;
  const std::uint64_t dataStart = paletteStart + entries * 4;
  // The file must hold whichever is larger, the rows as computed or the image size its header
  // states.
  const std::uint64_t needed = std::max<std::uint64_t>(stride * std::uint64_t(height), imageSize);
  if (file.size() - dataStart < needed) {
    return Message(QStringLiteral("Error reading bitmap data"), kCaption);
  }
  CheckPixelCount(std::uint64_t(width), std::uint64_t(height), maxPixels);

  PixelBuffer image;
  image.width = static_cast<std::uint16_t>(width);
  image.height = static_cast<std::uint16_t>(height);
  image.format = GL_RGB;
  image.pixels.resize(image.RowBytes() * image.height);
  const std::size_t bytesPerPixel = bitCount / 8;
  for (std::size_t row = 0; row < image.height; ++row) {
    const std::uint8_t* source = file.data() + dataStart + row * stride;
    // Row 0 of the buffer is the bottom of the picture. In a top-down file of height 3, stored row
    // 0 goes to y = 2.
    const std::size_t y = topDown ? image.height - 1 - row : row;
    std::uint8_t* target = image.pixels.data() + y * image.RowBytes();
    for (std::size_t x = 0; x < image.width; ++x, target += 3) {
      const std::uint8_t* bgr = source + x * bytesPerPixel;
      if (bitCount == 8) {
        // An index beyond the colour table gives black.
        bgr = *bgr < entries ? file.data() + paletteStart + std::size_t{*bgr} * 4 : nullptr;
      }
      // Pixels and table entries are both stored blue, green, red, so the order is reversed here;
      // a fourth byte is ignored.
      target[0] = bgr != nullptr ? bgr[2] : 0;
      target[1] = bgr != nullptr ? bgr[1] : 0;
      target[2] = bgr != nullptr ? bgr[0] : 0;
    }
  }
  return image;
}

}  // namespace render
