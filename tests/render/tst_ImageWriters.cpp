/*
 * Compares the image encoders' output with files written out byte by byte, which pins down header
 * fields, channel order, padding and packets. JPEG loses detail, so its output is decoded again
 * and compared within a tolerance.
 */
#include "render/ImageWriters.h"

#include "render/Textures.h"
#include "tests/render/TextureFixtures.h"

#include <gtest/gtest.h>

using namespace render;

namespace {

// Two pixels side by side: red, then blue with alpha 128.
PixelBuffer TwoPixels() {
  PixelBuffer image;
  image.width = 2;
  image.height = 1;
  image.format = GL_RGBA;
  image.pixels = {255, 0, 0, 255, 0, 0, 255, 128};
  return image;
}

// Takes ints so that bytes above 127 can be listed without a cast, and appends them singly so that
// zero bytes do not end the string.
std::string FileBytes(std::initializer_list<int> values) {
  std::string out;
  for (const int value : values) {
    out += static_cast<char>(value);
  }
  return out;
}

}  // namespace

TEST(ImageWriters, Bmp24HasTheStandardLayoutWithPaddedRows) {
  const std::string header =
      FileBytes({'B', 'M', 62, 0, 0,    0,    0, 0, 0,    0,    54, 0, 0, 0,  // file
                 40,  0,   0,  0, 2,    0,    0, 0, 1,    0,    0,  0, 1, 0, 24, 0, 0, 0, 0, 0,
                 8,   0,   0,  0, 0x13, 0x0B, 0, 0, 0x13, 0x0B, 0,  0, 0, 0, 0,  0, 0, 0, 0, 0});
  // Each pixel is stored blue, green, red and loses its alpha. Two pixels make 6 bytes, padded
  // with two zeros to a multiple of 4, so the file size in the header is 54 + 8 = 62.
  EXPECT_EQ(EncodeBmp24(TwoPixels()), header + FileBytes({0, 0, 255, 255, 0, 0, 0, 0}));
}

TEST(ImageWriters, TgaStoresBlueGreenRedAndRunLengthPackets) {
  TgaOptions options;
  options.bitsPerPixel = 32;
  options.id = "x";
  EXPECT_EQ(EncodeTga(TwoPixels(), options),
            FileBytes({1, 0, 2,   0,   0,   0, 0, 0,  0, 0, 0, 0, 2, 0, 1, 0, 32, 8, 'x',  //
                       0, 0, 255, 255, 255, 0, 0, 128}));

  PixelBuffer same = rendertest::MakePicture(3, 1);
  same.pixels = {1, 2, 3, 1, 2, 3, 9, 9, 9};
  options = {};
  options.runLength = true;
  options.topLeftOrigin = true;
  // The 18 header bytes are skipped, as this file has no id. A packet byte of 128 or more is a run
  // of that value minus 127 pixels, so 129 repeats one pixel twice; below 128 it announces value
  // plus 1 raw pixels.
  EXPECT_EQ(EncodeTga(same, options).substr(18), FileBytes({129, 3, 2, 1,   // run of two
                                                            0, 9, 9, 9}));  // one raw pixel
  EXPECT_EQ(EncodeTga(same, options)[17], 0x20);
}

TEST(ImageWriters, JpegDecodesToTheSamePictureWithinTolerance) {
  const PixelBuffer picture = rendertest::MakeBlockPicture(32, 16);
  const std::string jpeg = EncodeJpeg(picture);
  ASSERT_EQ(jpeg.substr(0, 2), "\xFF\xD8");
  const DecodeOutcome decoded = DecodeJpeg(rendertest::AsBytes(jpeg), "w.jpg");
  // std::get throws if the decoder handed back a message instead of pixels, which fails the test.
  const auto& image = std::get<PixelBuffer>(decoded);
  EXPECT_EQ(image.width, 32);
  EXPECT_EQ(image.height, 16);
  EXPECT_LE(std::abs(int{image.At(0, 0)[2]} - int{picture.At(0, 0)[2]}), 12);
}
