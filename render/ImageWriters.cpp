/*
 * Turns a bottom-up pixel buffer into the bytes of a BMP, TGA or JPEG file. The BMP and TGA
 * encoders append to a std::string, header first and then row by row, and share the little-endian
 * writers and one helper that puts blue before red. The JPEG encoder leaves the compression to
 * libjpeg inside a function that reports failure by its return value, and its caller turns that
 * into an exception. No state is kept between calls.
 */
#include "render/ImageWriters.h"

#include "render/JpegErrors.h"

#include "platform/Exceptions.h"
#include "platform/Files.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace render {
namespace {

// Low byte first on every host: 0x1234 is stored as 34 12. Bits above the sixteenth are dropped.
void PutLe16(std::string& out, unsigned value) {
  out += static_cast<char>(value & 0xFF);
  out += static_cast<char>((value >> 8) & 0xFF);
}

void PutLe32(std::string& out, std::uint32_t value) {
  PutLe16(out, value & 0xFFFF);
  PutLe16(out, value >> 16);
}

// Red, green, blue and alpha of pixel (x, y), y from the bottom.
void Rgba(const PixelBuffer& image, int x, int y, std::uint8_t rgba[4]) {
  // At least three bytes per pixel are read; the fourth is touched only for GL_RGBA.
  const std::uint8_t* p = image.At(x, y);
  rgba[0] = p[0];
  rgba[1] = p[1];
  rgba[2] = p[2];
  rgba[3] = image.format == GL_RGBA ? p[3] : 255;
}

// A TGA pixel as stored: blue, green, red (, alpha).
std::string TgaPixel(const PixelBuffer& image, int x, int y, int bytes) {
  std::uint8_t rgba[4];
  Rgba(image, x, y, rgba);
  const char stored[4] = {static_cast<char>(rgba[2]), static_cast<char>(rgba[1]),
                          static_cast<char>(rgba[0]), static_cast<char>(rgba[3])};
  // `bytes` may be at most 4, the size of `stored`; 3 leaves the alpha byte out.
  return std::string(stored, static_cast<std::size_t>(bytes));
}

// Packs one row, so no packet crosses a row boundary. The row A A A B C C becomes 130 A (run of
// three), 0 B (one raw pixel), 129 C (run of two).
void AppendRunLength(std::string& out, const std::vector<std::string>& row) {
  std::size_t i = 0;
  while (i < row.size()) {
    std::size_t run = 1;
    while (i + run < row.size() && run < 128 && row[i + run] == row[i]) {
      ++run;
    }
    if (run >= 2) {
      // The high bit marks a run and the low seven bits hold its length less one, so runs of 2 to
      // 128 give 129 to 255.
      out += static_cast<char>(127 + run);
      out += row[i];
      i += run;
      continue;
    }
    // Raw packet up to the next pair of equal pixels.
    std::size_t raw = 1;
    // The first raw pixel needs no test, because the run search has just shown that it differs
    // from its successor or ends the row. The bound on i + raw + 1 lets the last pixel of the row
    // join the packet.
    while (i + raw < row.size() && raw < 128 &&
           !(i + raw + 1 < row.size() && row[i + raw] == row[i + raw + 1])) {
      ++raw;
    }
    out += static_cast<char>(raw - 1);
    for (std::size_t k = 0; k < raw; ++k) {
      out += row[i + k];
    }
    i += raw;
  }
}

// The library may long-jump out of any call below, so no object with a destructor lives here.
bool CompressJpeg(const PixelBuffer& image, const JpegOptions& options, std::uint8_t* row,
                  unsigned char** output, unsigned long* outputSize, char* message) {
  jpeg_compress_struct info;
  JpegErrorManager errors;
  // The handlers go in before jpeg_create_compress, which can already report an error through
  // them.
  InstallJpegErrors(*reinterpret_cast<jpeg_common_struct*>(&info), errors);
  if (setjmp(errors.jump) != 0) {
    // `errors` dies with this function, so the text moves to the caller's buffer, which must hold
    // JMSG_LENGTH_MAX bytes.
    std::memcpy(message, errors.message, sizeof errors.message);
    jpeg_destroy_compress(&info);
    return false;
  }
  jpeg_create_compress(&info);
  jpeg_mem_dest(&info, output, outputSize);
  info.image_width = image.width;
  info.image_height = image.height;
  info.input_components = options.grayscale ? 1 : 3;
  info.in_color_space = options.grayscale ? JCS_GRAYSCALE : JCS_RGB;
  // The defaults depend on in_color_space, so it is set above; quality, sampling and progression
  // come after because this call would overwrite them.
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, options.quality, TRUE);
  // Full-resolution colour: textures are small, and block-exact pictures then survive encoding.
  info.comp_info[0].h_samp_factor = 1;
  info.comp_info[0].v_samp_factor = 1;
  if (options.progressive) {
    jpeg_simple_progression(&info);
  }
  jpeg_start_compress(&info, TRUE);
  // jpeg_write_scanlines advances next_scanline, so the loop has no counter of its own.
  while (info.next_scanline < info.image_height) {
    // JPEG rows run from the top.
    const int y = image.height - 1 - static_cast<int>(info.next_scanline);
    for (int x = 0; x < image.width; ++x) {
      const std::uint8_t* p = image.At(x, y);
      // Copies one byte (red) for grayscale or three for colour, which is how the alpha of an RGBA
      // buffer is left behind.
      std::memcpy(row + x * info.input_components, p,
                  static_cast<std::size_t>(info.input_components));
    }
    JSAMPROW rows[1] = {row};
    jpeg_write_scanlines(&info, rows, 1);
  }
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  return true;
}

// The scan runs from its SOS marker to the EOI marker that ends the file; entropy-coded data
// never holds an 0xFF 0xDA pair, so the last one found starts it.
std::string RepeatLastScan(const std::string& jpeg, int times) {
  const std::size_t sos = jpeg.rfind("\xFF\xDA");
  // The last two bytes must be the EOI marker. With 1000 bytes and the last SOS at 900, the scan
  // is the 98 bytes from 900 to 997, and three repeats give 998 + 294 + 2 = 1294 bytes.
  const std::size_t eoi = jpeg.size() - 2;
  const std::string scan = jpeg.substr(sos, eoi - sos);
  std::string out = jpeg.substr(0, eoi);
  out.reserve(out.size() + scan.size() * static_cast<std::size_t>(times) + 2);
  for (int i = 0; i < times; ++i) {
    out += scan;
  }
  return out + jpeg.substr(eoi);
}

}  // namespace

std::string EncodeBmp24(const PixelBuffer& image) {
  // Rounds the row up to a multiple of four: 5 pixels take 15 bytes, and (15 + 3) & ~3 gives 16,
  // so one zero byte is appended to each row.
  const std::uint32_t stride = (std::uint32_t{image.width} * 3 + 3) & ~3u;
  const std::uint32_t dataSize = stride * image.height;
  std::string out;
  out += "BM";
  // The pixel data starts at 54, after the 14-byte file header and the 40-byte info header.
  PutLe32(out, 54 + dataSize);
  PutLe32(out, 0);
  PutLe32(out, 54);
  PutLe32(out, 40);
  PutLe32(out, image.width);
  // A positive height declares the rows bottom-up, matching the loop below.
  PutLe32(out, image.height);
  PutLe16(out, 1);
  PutLe16(out, 24);
  PutLe32(out, 0);
  PutLe32(out, dataSize);
  PutLe32(out, 2835);
  PutLe32(out, 2835);
  PutLe32(out, 0);
  PutLe32(out, 0);
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      out += TgaPixel(image, x, y, 3);  // BMP stores blue, green, red too
    }
    out.append(stride - std::uint32_t{image.width} * 3, '\0');
  }
  return out;
}

std::string EncodeTga(const PixelBuffer& image, const TgaOptions& options) {
  const int bytes = options.bitsPerPixel / 8;
  // The length is stored in a single byte, so a longer id is cut to fit it.
  const std::string id = options.id.substr(0, 255);
  std::string out;
  out += static_cast<char>(id.size());
  out += '\0';  // no colour map
  out += static_cast<char>(options.runLength ? 10 : 2);
  out.append(5, '\0');  // colour-map fields
  PutLe16(out, 0);      // x origin
  PutLe16(out, 0);      // y origin
  PutLe16(out, image.width);
  PutLe16(out, image.height);
  out += static_cast<char>(options.bitsPerPixel);
  // The low four bits give the number of alpha bits per pixel, 8 for 32-bit pixels and 0
  // otherwise.
  out += static_cast<char>((options.topLeftOrigin ? 0x20 : 0) | (bytes == 4 ? 8 : 0));
  out += id;
  for (int row = 0; row < image.height; ++row) {
    const int y = options.topLeftOrigin ? image.height - 1 - row : row;
    std::vector<std::string> pixels;
    for (int x = 0; x < image.width; ++x) {
      pixels.push_back(TgaPixel(image, x, y, bytes));
    }
    if (options.runLength) {
      AppendRunLength(out, pixels);
    } else {
      for (const std::string& pixel : pixels) {
        out += pixel;
      }
    }
  }
  return out;
}

std::string EncodeJpeg(const PixelBuffer& image, const JpegOptions& options) {
  // The vector lives here because a long jump through CompressJpeg would skip its destructor. The
  // extra byte keeps it non-empty even at width 0.
  std::vector<std::uint8_t> row(std::size_t{image.width} * 3 + 1);
  // A null pointer makes jpeg_mem_dest allocate the buffer itself, with malloc, hence std::free
  // below.
  unsigned char* output = nullptr;
  unsigned long outputSize = 0;
  char message[JMSG_LENGTH_MAX] = {};
  const bool written = CompressJpeg(image, options, row.data(), &output, &outputSize, message);
  std::string bytes;
  if (written && output != nullptr) {
    bytes.assign(reinterpret_cast<const char*>(output), outputSize);
  }
  std::free(output);
  if (!written) {
    throw platform::Exception(QStringLiteral("JPEG error: %1").arg(QString::fromUtf8(message)));
  }
  return options.repeatLastScan > 0 ? RepeatLastScan(bytes, options.repeatLastScan) : bytes;
}

void WriteImageFile(const std::string& path, const std::string& bytes) {
  platform::ReplaceFile(path, bytes);
}

}  // namespace render
