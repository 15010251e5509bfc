// vorttool texture info: the readers' verdict on one file, runnable without a display.
#include "render/ImageWriters.h"
#include "tests/support/TestSupport.h"
#include "tests/tools/VorttoolRunner.h"

#include <QCryptographicHash>
#include <QProcess>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// Holds the run's Qt text as std::string, the type that the expectations below compare, search and
// print.
struct ToolResult {
  int exitCode = -1;
  std::string out;
  std::string err;
};

// Puts `texture info` in front of the arguments, so an empty list runs the bare command and
// reaches its usage error.
ToolResult TextureInfo(const QStringList& args) {
  const testsupport::VorttoolRun run = testsupport::RunVorttool(
      QStringList{QStringLiteral("texture"), QStringLiteral("info")} + args);
  return {run.exitCode, run.out.toStdString(), run.err.toStdString()};
}

// Twelve pixels, no two alike: red climbs from 0 to 220, which still fits a byte, and alpha from 0
// to 11. A flipped row or swapped channel therefore changes both the hash and the raw bytes.
render::PixelBuffer Picture() {
  render::PixelBuffer image;
  image.width = 4;
  image.height = 3;
  image.format = GL_RGBA;
  for (int i = 0; i < 4 * 3; ++i) {
    image.pixels.insert(image.pixels.end(),
                        {static_cast<std::uint8_t>(i * 20), 7, 200, static_cast<std::uint8_t>(i)});
  }
  return image;
}

QString Q(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

TEST(TextureInfo, DescribesTheDecodedPixels) {
  testsupport::TempDir dir;
  render::TgaOptions options;
  options.bitsPerPixel = 32;
  testsupport::WriteFileBytes(dir.File("a.tga"), render::EncodeTga(Picture(), options));
  const ToolResult run =
      TextureInfo({Q(dir.File("a.tga")), QStringLiteral("--raw"), Q(dir.File("a.raw"))});
  // Binding the reference to a member of the temporary keeps the whole buffer alive until the test
  // ends, so `bytes` can be built from its pointer.
  const std::vector<std::uint8_t>& pixels = Picture().pixels;
  const QByteArray bytes(reinterpret_cast<const char*>(pixels.data()),
                         static_cast<qsizetype>(pixels.size()));
  const std::string hash =
      QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex().toStdString();
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.out,
            "{\"width\": 4, \"height\": 3, \"format\": \"RGBA\", \"sha256\": \"" + hash + "\"}\n");
  // The raw file must hold the pixels in the buffer's own row order, with no header.
  EXPECT_EQ(testsupport::ReadFileBytes(dir.File("a.raw")), bytes.toStdString());

  // The same picture as a 24-bit BMP has no alpha channel, so the reported format changes to RGB.
  testsupport::WriteFileBytes(dir.File("a.bmp"), render::EncodeBmp24(Picture()));
  const ToolResult bmp = TextureInfo({Q(dir.File("a.bmp"))});
  EXPECT_EQ(bmp.exitCode, 0);
  EXPECT_NE(bmp.out.find("\"format\": \"RGB\""), std::string::npos) << bmp.out;
}

// A message gives 1, an ignored kind 0 and an error 2, so a caller must read the output to tell
// ignored from decoded.
TEST(TextureInfo, MessagesIgnoredKindsAndErrorsHaveTheirOwnExitCodes) {
  testsupport::TempDir dir;
  testsupport::WriteFileBytes(dir.File("bad.jpg"), "no JPEG");
  testsupport::WriteFileBytes(dir.File("x.png"), "png");
  testsupport::WriteFileBytes(dir.File("short.tga"), "short");

  const ToolResult message = TextureInfo({Q(dir.File("bad.jpg"))});
  EXPECT_EQ(message.exitCode, 1);
  EXPECT_EQ(message.out, "{\"message\": \"Couldn't load JPG - \\\"" + dir.File("bad.jpg") +
                             "\\\"\", \"caption\": \"BMP Unit\"}\n");

  const ToolResult ignored = TextureInfo({Q(dir.File("x.png"))});
  EXPECT_EQ(ignored.exitCode, 0);
  EXPECT_EQ(ignored.out, "{\"ignored\": true}\n");

  const ToolResult error = TextureInfo({Q(dir.File("short.tga"))});
  EXPECT_EQ(error.exitCode, 2);
  // Standard output stays empty on an error; the text goes to standard error.
  EXPECT_EQ(error.out, "");
  EXPECT_NE(error.err.find("E/A-Fehler 100"), std::string::npos) << error.err;

  EXPECT_EQ(TextureInfo({}).exitCode, 2);  // usage
}
