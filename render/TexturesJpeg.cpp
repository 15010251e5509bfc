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

// Decodes at full size into `image`'s RGBA rows, alpha 255, turned bottom-up: texture row y takes
// image row height - 1 - y. Nothing else is allocated for the picture.
bool Decompress(JpegState& state, PixelBuffer& image) {
  if (setjmp(state.errors.jump) != 0) {
    return false;
  }
  state.info.out_color_space = JCS_EXT_RGBA;
  state.info.scale_num = 1;
  state.info.scale_denom = 1;
  state.info.dct_method = JDCT_ISLOW;
  state.info.do_fancy_upsampling = TRUE;
  jpeg_start_decompress(&state.info);
  if (state.info.output_width != image.width || state.info.output_height != image.height) {
    return false;
  }
  while (state.info.output_scanline < state.info.output_height) {
    const std::size_t y = image.height - 1u - state.info.output_scanline;
    JSAMPROW row = image.pixels.data() + y * image.RowBytes();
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
  if (!ReadHeader(state, file.data(), file.size())) {
    return Message(QStringLiteral("Couldn't load JPG - %1").arg(Quoted(shownName)), "BMP Unit");
  }
  const std::uint32_t width = state.info.image_width;
  const std::uint32_t height = state.info.image_height;
  CheckPixelCount(width, height, maxPixels);
  if (width > 0xFFFF || height > 0xFFFF) {
    throw platform::EOutOfMemory();
  }
  // Data that ends far before the picture would decode to a grey frame that costs memory out of
  // all proportion to the file; the bytes after the header show it before anything is allocated.
  const std::size_t scanBytes = state.info.src->bytes_in_buffer;
  if (!JpegDataCanHoldFrame(scanBytes, width, height)) {
    throw EJpegError(QStringLiteral("JPEG error: %1 bytes of scan data cannot hold %2 x %3 pixels")
                         .arg(scanBytes)
                         .arg(width)
                         .arg(height));
  }

  PixelBuffer image;
  image.width = static_cast<std::uint16_t>(width);
  image.height = static_cast<std::uint16_t>(height);
  image.format = GL_RGBA;
  image.pixels.resize(std::size_t{width} * height * 4);
  if (!Decompress(state, image)) {
    const char* reason =
        state.errors.message[0] != '\0' ? state.errors.message : "unexpected output size";
    throw EJpegError(QStringLiteral("JPEG error: %1").arg(QString::fromUtf8(reason)));
  }
  return image;
}

}  // namespace render
