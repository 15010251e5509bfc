/*
 * Builds broken JPEG and 3DS files in memory and pairs each with the exact error text its load
 * should report; the JPEGs start as small flat squares put through EncodeJpeg.
 */
#include "tests/support/BadAssets.h"

#include "render/ImageWriters.h"

namespace testsupport {
namespace {

render::PixelBuffer Flat(std::uint16_t side) {
  render::PixelBuffer picture;
  picture.width = side;
  picture.height = side;
  picture.format = GL_RGB;
  picture.pixels.assign(std::size_t{side} * side * 3, 100);
  return picture;
}

}  // namespace

BadAsset JpegOfTooManyScans(const std::string& name) {
  return {name, render::EncodeJpeg(Flat(16), {.progressive = true, .repeatLastScan = 200}),
          "JPEG error: more than 100 scans"};
}

BadAsset JpegWithoutItsData(const std::string& name) {
  std::string jpeg = render::EncodeJpeg(Flat(8));
  // The frame header's height and width become 8192.
  const std::size_t frame = jpeg.find("\xFF\xC0");
  // Marker, two length bytes and precision come first, then height at 5 and 6 and width at 7 and
  // 8, high byte first: 0x20 0x00 is 32 * 256 = 8192.
  jpeg[frame + 5] = jpeg[frame + 7] = '\x20';
  jpeg[frame + 6] = jpeg[frame + 8] = '\x00';
  // The scan data follows the scan header: its marker, then its length.
  const std::size_t header = jpeg.find("\xFF\xDA");
  const std::size_t length = static_cast<unsigned char>(jpeg[header + 2]) * 256u +
                             static_cast<unsigned char>(jpeg[header + 3]);
  const std::size_t scan = jpeg.size() - header - 2 - length;
  return {
      name, jpeg,
      "JPEG error: " + std::to_string(scan) + " bytes of scan data cannot hold 8192 x 8192 pixels"};
}

BadAsset TruncatedModel(const std::string& name) {
  // The explicit length keeps the two trailing zero bytes; without it the string would end after
  // three.
  return {name, std::string("MM\x10\0\0", 5), "Stream-Lesefehler"};
}

}  // namespace testsupport
