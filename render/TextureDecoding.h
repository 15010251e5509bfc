#pragma once

// Small helpers shared by the texture decoders. Every read is bounds-checked by its caller first.

#include "render/Textures.h"

#include "platform/PathNames.h"

namespace render::decoding {

inline QString Shown(std::string_view name) { return platform::PathText(name); }

inline QString Quoted(std::string_view name) {
  return QLatin1Char('"') + Shown(name) + QLatin1Char('"');
}

inline ReaderMessage Message(QString text, const char* caption) {
  return ReaderMessage{std::move(text), QString::fromUtf8(caption)};
}

inline std::uint32_t Le16(Bytes bytes, std::size_t at) {
  return std::uint32_t{bytes[at]} | std::uint32_t{bytes[at + 1]} << 8;
}

inline std::uint32_t Le32(Bytes bytes, std::size_t at) {
  return Le16(bytes, at) | Le16(bytes, at + 2) << 16;
}

// Images above the limit would exhaust memory: refused before anything is allocated.
inline void CheckPixelCount(std::uint64_t width, std::uint64_t height, std::size_t maxPixels) {
  if (width * height > maxPixels) {
    throw platform::EOutOfMemory();
  }
}

}  // namespace render::decoding
