// JPEG decoder through libjpeg-turbo. The library's fatal errors long-jump back into the two small
// functions below, which own nothing with a destructor; the C++ side raises from their results.
#include "render/JpegErrors.h"
#include "render/TextureDecoding.h"

#include <cstring>

namespace render {
namespace {

using namespace decoding;

// Everything the library works on for one image. `created` says whether there is a decompressor to
// destroy.
struct JpegState {
  jpeg_decompress_struct info;
  JpegErrorManager errors;
  jpeg_progress_mgr scans;
  bool created = false;
};

bool ReadHeader(JpegState& state, const std::uint8_t* data, std::size_t size) {
  // The error handler goes in before the decompressor is created, since creation itself can fail.
  // setjmp returns 0 when first called and nonzero when a fatal error jumps back, which ends in
  // false.
  InstallJpegErrors(*reinterpret_cast<jpeg_common_struct*>(&state.info), state.errors);
  if (setjmp(state.errors.jump) != 0) {
    return false;
  }
  jpeg_create_decompress(&state.info);
  state.created = true;
  // jpeg_create_decompress clears most of the structure, so settings made in it have to come
  // afterwards.
  LimitJpegScans(state.info, state.scans);
  jpeg_mem_src(&state.info, data, static_cast<unsigned long>(size));
  return jpeg_read_header(&state.info, TRUE) == JPEG_HEADER_OK;
}

// Decodes at full size into 8-bit RGB rows from the top, `rgb` holding width x height x 3 bytes.
bool Decompress(JpegState& state, std::uint8_t* rgb) {
  // A new jump point is needed: the one set in ReadHeader became invalid when that function
  // returned.
  if (setjmp(state.errors.jump) != 0) {
    return false;
  }
  // These settings must come after jpeg_read_header, which fills in defaults, and before
  // jpeg_start_decompress, which acts on them. Asking for RGB makes a greyscale file give three
  // bytes a pixel too, as the buffer expects.
  state.info.out_color_space = JCS_RGB;
  state.info.scale_num = 1;
  state.info.scale_denom = 1;
  state.info.dct_method = JDCT_ISLOW;
  state.info.do_fancy_upsampling = TRUE;
  jpeg_start_decompress(&state.info);
  const std::size_t rowBytes = std::size_t{state.info.output_width} * 3;
  // jpeg_read_scanlines advances output_scanline itself, so the row pointer is worked out afresh
  // on each pass.
  while (state.info.output_scanline < state.info.output_height) {
    JSAMPROW row = rgb + std::size_t{state.info.output_scanline} * rowBytes;
    jpeg_read_scanlines(&state.info, &row, 1);
  }
  jpeg_finish_decompress(&state.info);
  return true;
}

// Releases the library's memory on every way out of DecodeJpeg, including the raised errors. It
// keeps a reference, so it must be declared after the state it guards.
class StateGuard {
 public:
  explicit StateGuard(JpegState& state) : mState(state) {}
  ~StateGuard() {
    if (mState.created) {
      jpeg_destroy_decompress(&mState.info);
    }
  }
  StateGuard(const StateGuard&) = delete;
  StateGuard& operator=(const StateGuard&) = delete;

 private:
  JpegState& mState;
};

}  // namespace

DecodeOutcome DecodeJpeg(Bytes file, std::string_view shownName, std::size_t maxPixels) {
  JpegState state;
  std::memset(&state.info, 0, sizeof state.info);
  const StateGuard guard(state);
  // A failure up to the end of the header gives a message, whereas one in Decompress is raised.
  if (!ReadHeader(state, file.data(), file.size())) {
    return Message(QStringLiteral("Couldn't load JPG - %1").arg(Quoted(shownName)), "BMP Unit");
  }
  const std::uint32_t width = state.info.image_width;
  const std::uint32_t height = state.info.image_height;
  CheckPixelCount(width, height, maxPixels);
  // The pixel limit alone does not bound a side: 70000 x 1 is far below 8192 x 8192 pixels but
  // would not fit the 16-bit sides of PixelBuffer.
  if (width > 0xFFFF || height > 0xFFFF) {
    throw platform::EOutOfMemory();
  }
  // The library writes three bytes a pixel here; the loop at the end copies them into a second
  // buffer of four, adding opaque alpha.
  std::vector<std::uint8_t> rgb(std::size_t{width} * height * 3);
  if (!Decompress(state, rgb.data())) {
    throw EJpegError(QStringLiteral("JPEG error: %1").arg(QString::fromUtf8(state.errors.message)));
  }
  if (state.info.output_width != width || state.info.output_height != height) {
    throw EJpegError(QStringLiteral("JPEG error: unexpected output size"));
  }

  PixelBuffer image;
  image.width = static_cast<std::uint16_t>(width);
  image.height = static_cast<std::uint16_t>(height);
  image.format = GL_RGBA;
  image.pixels.resize(std::size_t{width} * height * 4);
  for (std::size_t y = 0; y < height; ++y) {
    // Texture row y is image row height - 1 - y: the picture is turned bottom-up.
    const std::uint8_t* source = rgb.data() + (height - 1 - y) * width * 3;
    std::uint8_t* target = image.pixels.data() + y * width * 4;
    for (std::size_t x = 0; x < width; ++x) {
      target[x * 4] = source[x * 3];
      target[x * 4 + 1] = source[x * 3 + 1];
      target[x * 4 + 2] = source[x * 3 + 2];
      target[x * 4 + 3] = 255;
    }
  }
  return image;
}

}  // namespace render
