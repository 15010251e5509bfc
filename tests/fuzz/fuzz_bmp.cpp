// BMP decoder on arbitrary bytes: a pixel buffer or a message, never a read outside the data.
#include "render/Textures.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  try {
    // A smaller pixel limit keeps every run quick; the checks are the same.
    render::DecodeBmp({data, size}, "fuzz.bmp", std::size_t{1} << 22);
  } catch (const platform::Exception&) {
  }
  return 0;
}
