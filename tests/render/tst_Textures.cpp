// The texture decoders, without a GL context.
#include "render/ImageWriters.h"
#include "render/Textures.h"
#include "tests/render/TextureFixtures.h"
#include "tests/support/BadAssets.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

using namespace render;
using rendertest::AsBytes;
using rendertest::MakeBmp;
using rendertest::MakePicture;

namespace {

// Unwraps a decoded picture. A reader's message is recorded as a failure and gives an empty
// buffer, so the test goes on without reading the wrong alternative of the variant.
PixelBuffer Pixels(const DecodeOutcome& outcome) {
  if (const auto* message = std::get_if<ReaderMessage>(&outcome)) {
    ADD_FAILURE() << "unexpected message: " << message->text.toStdString();
    return {};
  }
  return std::get<PixelBuffer>(outcome);
}

// By default 24 bits, uncompressed, rows from the bottom up and no id field.
std::string Tga(const PixelBuffer& picture, int bits = 24, bool runLength = false,
                bool topLeft = false, std::string id = {}) {
  TgaOptions options;
  options.bitsPerPixel = bits;
  options.runLength = runLength;
  options.topLeftOrigin = topLeft;
  options.id = std::move(id);
  return EncodeTga(picture, options);
}

std::string Jpeg(const PixelBuffer& picture, int quality, bool grayscale, bool progressive) {
  JpegOptions options;
  options.quality = quality;
  options.grayscale = grayscale;
  options.progressive = progressive;
  return EncodeJpeg(picture, options);
}

// A coloursUsed of 0 stands for a full palette, as the 8-bit cases further down rely on.
rendertest::BmpLayout Layout(int bitCount, bool topDown, std::uint32_t infoSize,
                             std::uint32_t coloursUsed) {
  rendertest::BmpLayout layout;
  layout.bitCount = bitCount;
  layout.topDown = topDown;
  layout.infoSize = infoSize;
  layout.coloursUsed = coloursUsed;
  return layout;
}

// Sets a little-endian field of a file image.
std::string Patched(std::string bytes, std::size_t at, std::uint32_t value, int size) {
  // Lowest byte first: 1000 in four bytes becomes E8 03 00 00. The field must lie within the
  // bytes, as the index is not checked. The string is a copy, so the caller's file stays as it
  // was.
  for (int i = 0; i < size; ++i) {
    bytes[at + static_cast<std::size_t>(i)] = static_cast<char>((value >> (8 * i)) & 0xFF);
  }
  return bytes;
}

// One broken file and the message its reader must give. The bytes come from a function so that
// they are made when the test runs and not during static initialisation. The title becomes part of
// the test's name, so it must be unique and hold only letters, digits and underscores.
struct MessageCase {
  const char* title;
  std::function<std::string()> file;  // the bytes of "x.bmp", "x.jpg" or "x.tga"
  const char* extension;
  const char* text;
  const char* caption;
};

class ReaderMessages : public ::testing::TestWithParam<MessageCase> {};

// Four pixels of three bytes make rows of 12, which need no BMP padding, so the picture's data is
// exactly 24 bytes.
const PixelBuffer kSmall = MakePicture(4, 2);

// Most rows start from a valid file and spoil one header field. In the BMP files the patched
// offsets are 14 header size, 18 width, 22 height, 28 bit count, 30 compression, 34 image size and
// 46 colours used; in the TGA files 1 colour map type, 2 image type, 12 width, 14 height and 16
// bits per pixel. A palette of 1000 colours, for example, would need 4000 bytes, far more than the
// file has.
const MessageCase kMessageCases[] = {
    // The readers' own failure table.
    {"BmpPaletteShort", [] { return Patched(EncodeBmp24(kSmall), 46, 1000, 4); }, "bmp",
     "Error reading palette", "BMP Unit"},
    {"BmpDataShort",
     [] {
       std::string f = EncodeBmp24(kSmall);
       // Leaves 23 of the 24 bytes of pixel data, the smallest possible shortage.
       f.pop_back();
       return f;
     },
     "bmp", "Error reading bitmap data", "BMP Unit"},
    {"BmpImageSizeBeyondData", [] { return Patched(EncodeBmp24(kSmall), 34, 4096, 4); }, "bmp",
     "Error reading bitmap data", "BMP Unit"},
    {"JpegHeaderInvalid", [] { return std::string("not a JPEG at all"); }, "jpg",
     "Couldn't load JPG - \"x.jpg\"", "BMP Unit"},
    {"JpegEmpty", [] { return std::string(); }, "jpg", "Couldn't load JPG - \"x.jpg\"", "BMP Unit"},
    {"TgaImageType1", [] { return Patched(Tga(kSmall), 2, 1, 1); }, "tga",
     "Couldn't load \"x.tga\". Only 24 and 32bit TGA supported.", "TGA File Error"},
    {"TgaColourMapped", [] { return Patched(Tga(kSmall), 1, 1, 1); }, "tga",
     "Couldn't load \"x.tga\". Colormapped TGA files not supported.", "TGA File Error"},
    {"Tga16Bit", [] { return Patched(Tga(kSmall), 16, 16, 1); }, "tga",
     "Couldn't load \"x.tga\". Only 24 and 32 bit TGA files supported.", "TGA File Error"},
    // An 8-bit colour-mapped file of type 1: the image type is checked first.
    {"TgaColourMappedType1",
     [] { return Patched(Patched(Patched(Tga(kSmall), 1, 1, 1), 2, 1, 1), 16, 8, 1); }, "tga",
     "Couldn't load \"x.tga\". Only 24 and 32bit TGA supported.", "TGA File Error"},
    {"TgaDataShort",
     [] {
       std::string f = Tga(kSmall);
       // One byte short again: the header is whole, so the failure comes while reading the pixels.
       f.pop_back();
       return f;
     },
     "tga", "Couldn't read file \"x.tga\".", "TGA File Error"},
    // Beyond the table: what the readers refuse instead of misreading.
    {"Tga40Bit", [] { return Patched(Tga(kSmall), 16, 40, 1); }, "tga",
     "Couldn't load \"x.tga\". Only 24 and 32 bit TGA files supported.", "TGA File Error"},
    {"TgaRunPastImage", [] { return Patched(Tga(kSmall, 24, true), 12, 3, 2); }, "tga",
     "Couldn't read file \"x.tga\".", "TGA File Error"},
    {"TgaRunLengthDataEnds",
     [] {
       std::string f = Tga(kSmall, 24, true);
       // The last packet ends in a pixel of three bytes, so cutting two leaves that pixel
       // incomplete.
       f.resize(f.size() - 2);
       return f;
     },
     "tga", "Couldn't read file \"x.tga\".", "TGA File Error"},
    {"TgaRunLengthFarTooShort", [] { return Patched(Tga(kSmall, 24, true), 12, 60000, 2); }, "tga",
     "Couldn't read file \"x.tga\".", "TGA File Error"},
    {"BmpHeaderShort", [] { return EncodeBmp24(kSmall).substr(0, 40); }, "bmp",
     "Error reading bitmap header", "BMP Unit"},
    {"Bmp16Bit", [] { return Patched(EncodeBmp24(kSmall), 28, 16, 2); }, "bmp",
     "Couldn't load \"x.bmp\". Only uncompressed 8, 24 and 32 bit BMP files supported.",
     "BMP Unit"},
    {"BmpCompressed", [] { return Patched(EncodeBmp24(kSmall), 30, 1, 4); }, "bmp",
     "Couldn't load \"x.bmp\". Only uncompressed 8, 24 and 32 bit BMP files supported.",
     "BMP Unit"},
    {"BmpOs2Header", [] { return Patched(EncodeBmp24(kSmall), 14, 12, 4); }, "bmp",
     "Couldn't load \"x.bmp\". OS/2 bitmaps are not supported.", "BMP Unit"},
    {"BmpZeroWidth", [] { return Patched(EncodeBmp24(kSmall), 18, 0, 4); }, "bmp",
     "Couldn't load \"x.bmp\". Unsupported image size 0 x 2.", "BMP Unit"},
    {"BmpNegativeWidth", [] { return Patched(EncodeBmp24(kSmall), 18, 0xFFFFFFFC, 4); }, "bmp",
     "Couldn't load \"x.bmp\". Unsupported image size -4 x 2.", "BMP Unit"},
    {"BmpAbsurdHeight", [] { return Patched(EncodeBmp24(kSmall), 22, 0x80000000, 4); }, "bmp",
     "Couldn't load \"x.bmp\". Unsupported image size 4 x -2147483648.", "BMP Unit"},
    {"BmpInfoHeaderBeyondFile", [] { return Patched(EncodeBmp24(kSmall), 14, 4000, 4); }, "bmp",
     "Error reading bitmap header", "BMP Unit"},
    // No texture can be made of a picture without pixels: every reader refuses one.
    {"TgaZeroSize", [] { return Patched(Tga(kSmall), 12, 0, 4); }, "tga",
     "Couldn't load \"x.tga\". Unsupported image size 0 x 0.", "TGA File Error"},
    {"TgaZeroHeight", [] { return Patched(Tga(kSmall), 14, 0, 2); }, "tga",
     "Couldn't load \"x.tga\". Unsupported image size 4 x 0.", "TGA File Error"},
    {"JpegZeroSize",
     [] {
       std::string jpeg = EncodeJpeg(kSmall);
       // FF C0 marks the baseline frame header. Two length bytes and one precision byte follow the
       // marker, so height and width start at offset 5, two bytes each, and four zero bytes clear
       // both.
       const std::size_t frame = jpeg.find("\xFF\xC0");
       return Patched(jpeg, frame + 5, 0, 4);
     },
     "jpg", "Couldn't load JPG - \"x.jpg\"", "BMP Unit"},
};

}  // namespace

TEST_P(ReaderMessages, ShowTheReadersMessage) {
  const MessageCase& c = GetParam();
  testsupport::TempDir dir;
  const std::string path = dir.File(std::string("x.") + c.extension);
  testsupport::WriteFileBytes(path, c.file());
  // The file name is passed apart from the path because the messages quote the name alone, not the
  // temporary folder.
  const std::optional<DecodeOutcome> outcome =
      ReadTextureFile(path, path.substr(path.rfind('/') + 1));
  // An empty outcome would mean that no reader handles this extension, which is different from a
  // reader's refusal.
  ASSERT_TRUE(outcome.has_value());
  const auto* message = std::get_if<ReaderMessage>(&*outcome);
  ASSERT_NE(message, nullptr) << "decoded instead of a message";
  EXPECT_EQ(message->text.toStdString(), c.text);
  EXPECT_EQ(message->caption.toStdString(), c.caption);
}

INSTANTIATE_TEST_SUITE_P(Textures, ReaderMessages, ::testing::ValuesIn(kMessageCases),
                         [](const ::testing::TestParamInfo<MessageCase>& row) {
                           return std::string(row.param.title);
                         });

TEST(Textures, MissingFilesGiveTheirReadersMessages) {
  struct Case {
    const char* name;
    const char* text;
    const char* caption;
  };
  // Each reader has its own wording and caption for a missing file, so the rows cannot share one
  // expected text.
  const Case cases[] = {
      {"gone.bmp", "Error opening gone.bmp", "BMP Unit"},
      {"gone.jpg", "Couldn't load JPG - \"gone.jpg\"", "BMP Unit"},
      {"gone.tga", "File not found  - gone.tga", "TGA Texture"},
  };
  testsupport::TempDir dir;
  for (const Case& c : cases) {
    const auto outcome = ReadTextureFile(dir.File(c.name), c.name);
    // A missing file still gives an outcome, which holds the message; nothing is thrown.
    ASSERT_TRUE(outcome.has_value());
    const auto* message = std::get_if<ReaderMessage>(&*outcome);
    ASSERT_NE(message, nullptr) << c.name;
    EXPECT_EQ(message->text.toStdString(), c.text);
    EXPECT_EQ(message->caption.toStdString(), c.caption);
  }
}

TEST(Textures, ErrorsRaisedToTheCaller) {
  // A TGA shorter than its header is an input/output error.
  EXPECT_THROW(DecodeTga(AsBytes(std::string(17, '\0')), "x.tga"), platform::EInOutError);
  // Images too large for memory are refused before anything is allocated.
  EXPECT_THROW(DecodeBmp(AsBytes(EncodeBmp24(MakePicture(8, 8))), "x.bmp", 63),
               platform::EOutOfMemory);
  // The limit of 63 is one below the 64 pixels of an 8 x 8 picture.
  EXPECT_THROW(DecodeTga(AsBytes(Tga(MakePicture(8, 8))), "x.tga", 63), platform::EOutOfMemory);
  // A JPEG header claiming 60000 x 60000 pixels (SOF0 height and width patched).
  std::string jpeg = EncodeJpeg(MakePicture(8, 8));
  // The frame header's marker; the height follows at offset 5 and the width at offset 7, high byte
  // first.
  const std::size_t sof = jpeg.find("\xFF\xC0");
  ASSERT_NE(sof, std::string::npos);
  // EA in the high bytes and 60 in the low bytes give 0xEA60, which is 60000.
  jpeg[sof + 5] = jpeg[sof + 7] = '\xEA';
  jpeg[sof + 6] = jpeg[sof + 8] = '\x60';
  EXPECT_THROW(DecodeJpeg(AsBytes(jpeg), "x.jpg"), platform::EOutOfMemory);
}

TEST(Textures, AJpegFailingWhileDecompressingRaisesTheLibrarysError) {
  // A progressive file whose second scan header asks for an impossible spectral range: the header
  // reads fine, the failure comes while decompressing.
  std::string jpeg = Jpeg(MakePicture(16, 16), 90, false, true);
  const std::size_t first = jpeg.find("\xFF\xDA");
  // FF DA starts a scan header. The search goes on after the first marker's two bytes, so it finds
  // the next scan and not the same one.
  const std::size_t second = jpeg.find("\xFF\xDA", first + 2);
  ASSERT_NE(second, std::string::npos);
  // Two length bytes follow the marker, then the component count at offset 4. Each component takes
  // two bytes, so with one component the spectral start lies at offset 7.
  const std::size_t components = static_cast<unsigned char>(jpeg[second + 4]);
  jpeg[second + 5 + components * 2] = '\x50';  // Ss beyond 63
  try {
    DecodeJpeg(AsBytes(jpeg), "x.jpg");
    // Reached only when decoding raised nothing, so a picture accepted in spite of the bad scan
    // fails the test.
    FAIL() << "no error";
  } catch (const EJpegError& error) {
    EXPECT_NE(std::string(error.what()).find("JPEG error: "), std::string::npos) << error.what();
  }
}

TEST(Textures, AJpegWithMoreScansThanAnyNormalFileIsRefused) {
  const PixelBuffer picture = rendertest::MakeBlockPicture(32, 32);
  // Encodes the picture with its last scan repeated the given number of times and decodes it
  // again. Repeating a scan adds to the count without changing the picture, so only the limit is
  // tested.
  const auto decode = [&](int repeats) {
    return DecodeJpeg(
        AsBytes(EncodeJpeg(picture, {.progressive = true, .repeatLastScan = repeats})), "x.jpg");
  };
  // Ten scans of its own and 90 more: within the limit, and the same picture.
  EXPECT_EQ(std::get<PixelBuffer>(decode(90)), std::get<PixelBuffer>(decode(0)));
  try {
    // Ten scans and 91 more make 101, the first count that is refused.
    decode(91);
    FAIL() << "no error";
  } catch (const EJpegError& error) {
    EXPECT_STREQ(error.what(), "JPEG error: more than 100 scans");
  }
}

// Data that ends far before its frame is refused before the picture is made (a 8192 x 8192 grey
// frame from a few hundred bytes); a file cut near its end decodes as far as its data goes.
TEST(Textures, AJpegFarShorterThanItsFrameIsRefusedAndOneCutNearItsEndDecodes) {
  // The fixture supplies both the bytes and the exact error text expected for them.
  const testsupport::BadAsset empty = testsupport::JpegWithoutItsData("x.jpg");
  try {
    DecodeJpeg(AsBytes(empty.bytes), "x.jpg");
    FAIL() << "decoded";
  } catch (const EJpegError& error) {
    EXPECT_EQ(error.what(), empty.reason);
  }

  const std::string whole = EncodeJpeg(MakePicture(256, 256));
  const PixelBuffer full = Pixels(DecodeJpeg(AsBytes(whole), "x.jpg"));
  // Nine tenths of the file: the header and most of the picture's data are still there.
  const PixelBuffer cut =
      Pixels(DecodeJpeg(AsBytes(whole.substr(0, whole.size() * 9 / 10)), "x.jpg"));
  ASSERT_EQ(cut.width, 256);
  ASSERT_EQ(cut.height, 256);
  // The picture's upper half lies in the texture's upper rows.
  const std::size_t half = full.pixels.size() / 2;
  EXPECT_TRUE(std::equal(full.pixels.begin() + static_cast<std::ptrdiff_t>(half), full.pixels.end(),
                         cut.pixels.begin() + static_cast<std::ptrdiff_t>(half)));
  // Makes sure the cut really lost something; otherwise the comparison above would prove nothing.
  EXPECT_NE(cut, full);
}

TEST(Textures, TheSamePictureReadsTheSameFromEveryFormat) {
  // BMP and TGA lose nothing, so each variant must give back the very same buffer: size, format
  // and row order included.
  const PixelBuffer picture = MakePicture(64, 64);
  EXPECT_EQ(Pixels(DecodeBmp(AsBytes(EncodeBmp24(picture)), "p.bmp")), picture);
  EXPECT_EQ(Pixels(DecodeTga(AsBytes(Tga(picture)), "p.tga")), picture);
  EXPECT_EQ(Pixels(DecodeTga(AsBytes(Tga(picture, 24, true)), "p.tga")), picture);
  EXPECT_EQ(Pixels(DecodeTga(AsBytes(Tga(picture, 24, false, true)), "p.tga")), picture);
  EXPECT_EQ(Pixels(DecodeTga(AsBytes(Tga(picture, 24, false, false, "made by a test")), "p.tga")),
            picture);

  const PixelBuffer block = rendertest::MakeBlockPicture(64, 64);
  // JPEG is lossy even at quality 100, so this picture is compared with a tolerance and not for
  // equality.
  const PixelBuffer jpeg = Pixels(DecodeJpeg(AsBytes(Jpeg(block, 100, false, false)), "p.jpg"));
  ASSERT_EQ(jpeg.format, static_cast<GLenum>(GL_RGBA));
  // The decoder gives four channels and the original has three, so a copy without alpha is built
  // to compare the two.
  PixelBuffer rgb = jpeg;
  rgb.format = GL_RGB;
  rgb.pixels.clear();
  for (std::size_t i = 0; i < jpeg.pixels.size(); i += 4) {
    // JPEG has no alpha, so each pixel must come out opaque.
    EXPECT_EQ(jpeg.pixels[i + 3], 255);
    rgb.pixels.insert(rgb.pixels.end(), jpeg.pixels.begin() + static_cast<std::ptrdiff_t>(i),
                      jpeg.pixels.begin() + static_cast<std::ptrdiff_t>(i + 3));
  }
  // No channel may be off by more than 12 of 255.
  EXPECT_LE(rendertest::MaxDifference(rgb, block), 12);
}

// The picture has colour, but its file stores brightness alone; the decoder must repeat that one
// value in red, green and blue.
TEST(Textures, AGreyscaleJpegGivesEqualChannels) {
  const PixelBuffer image =
      Pixels(DecodeJpeg(AsBytes(Jpeg(MakePicture(16, 8), 90, true, false)), "g.jpg"));
  for (std::size_t i = 0; i < image.pixels.size(); i += 4) {
    ASSERT_EQ(image.pixels[i], image.pixels[i + 1]);
    ASSERT_EQ(image.pixels[i], image.pixels[i + 2]);
  }
}

TEST(Textures, TgaAlphaIsKeptAndALast128PixelRunDecodes) {
  const PixelBuffer rgba = MakePicture(16, 4, GL_RGBA);
  // Alpha has to survive both as plain data and run-length encoded.
  EXPECT_EQ(Pixels(DecodeTga(AsBytes(Tga(rgba, 32)), "a.tga")), rgba);
  EXPECT_EQ(Pixels(DecodeTga(AsBytes(Tga(rgba, 32, true)), "a.tga")), rgba);

  PixelBuffer flat = MakePicture(128, 2);
  // Fills the second row, from byte 384 on, with one value, so the last 128 pixels form a single
  // run, the longest a TGA packet can hold.
  std::fill(flat.pixels.begin() + (std::ptrdiff_t{128} * 3), flat.pixels.end(), std::uint8_t{9});
  const std::string rle = Tga(flat, 24, true);
  // A run packet of 24-bit pixels is one header byte and three colour bytes, so its header is the
  // fourth byte from the end. The value 255 is the run flag 128 plus 127, the length less one.
  ASSERT_EQ(static_cast<unsigned char>(rle[rle.size() - 4]), 255);  // one run of 128 ends it
  // The plain file of the same picture gives the expected result, so a last run that is dropped or
  // read past the end would show.
  EXPECT_EQ(Pixels(DecodeTga(AsBytes(rle), "f.tga")),
            Pixels(DecodeTga(AsBytes(Tga(flat)), "f.tga")));
}

TEST(Textures, BmpKindsBeyondThePlainOnesAreRead) {
  struct Case {
    const char* title;
    int width;
    rendertest::BmpLayout layout;
  };
  // Odd widths bring the row padding into play: five 24-bit pixels take 15 bytes and are padded to
  // 16. The 8-bit row of five pixels is padded from 5 to 8.
  const Case cases[] = {
      {"padded rows", 5, Layout(24, false, 40, 0)},
      {"top-down", 6, Layout(24, true, 40, 0)},
      {"32-bit", 5, Layout(32, false, 40, 0)},
      {"version 5 header", 7, Layout(24, false, 124, 0)},
      {"8-bit palettised", 5, Layout(8, false, 40, 0)},
      {"8-bit with 200 colours", 3, Layout(8, false, 40, 200)},
  };
  for (const Case& c : cases) {
    PixelBuffer picture = MakePicture(c.width, 3);
    if (c.layout.bitCount == 8) {
      // Grey palette: the index is the red channel; indices beyond the table read black.
      for (std::size_t i = 0; i < picture.pixels.size(); i += 3) {
        // With 200 colours the indices 0 to 199 are in the table, so a red value of 199 stays and
        // one of 210 is expected as black. With 0 colours given, all 256 count.
        const bool inTable = c.layout.coloursUsed == 0 || picture.pixels[i] < c.layout.coloursUsed;
        picture.pixels[i] = picture.pixels[i + 1] = picture.pixels[i + 2] =
            inTable ? picture.pixels[i] : std::uint8_t{0};
      }
    }
    const PixelBuffer read = Pixels(DecodeBmp(AsBytes(MakeBmp(picture, c.layout)), "k.bmp"));
    EXPECT_EQ(read, picture) << c.title;
  }
}

TEST(Textures, TheExtensionChoosesTheReader) {
  struct Case {
    const char* name;
    TextureFileKind kind;
  };
  // Case does not matter, but the whole extension does: "jpeg" is not read, and "jpg" without a
  // dot has no extension at all.
  const Case cases[] = {
      {"WALL.Jpg", TextureFileKind::Jpeg},    {"wall.JPG", TextureFileKind::Jpeg},
      {"wall.jpg", TextureFileKind::Jpeg},    {"a.bmp", TextureFileKind::Bmp},
      {"a.TGA", TextureFileKind::Tga},        {"wall.jpeg", TextureFileKind::NotRead},
      {"wall.png", TextureFileKind::NotRead}, {"jpg", TextureFileKind::NotRead},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TextureFileKindOf(c.name), c.kind) << c.name;
  }
  testsupport::TempDir dir;
  // The contents are a valid JPEG, so only the extension can be the reason that nothing is read.
  testsupport::WriteFileBytes(dir.File("wall.jpeg"), EncodeJpeg(MakePicture(8, 8)));
  // An unread kind gives an empty outcome and not a message, which lets a caller pass over such
  // files silently.
  EXPECT_FALSE(ReadTextureFile(dir.File("wall.jpeg")).has_value());
}
