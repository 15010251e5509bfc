// vorttool map render on an asset folder made by the test.
#include "render/ImageWriters.h"
#include "tests/support/TestSupport.h"
#include "tests/tools/VorttoolRunner.h"

#include <QImage>
#include <QProcess>
#include <QStringList>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace {

using ToolRun = testsupport::VorttoolRun;

ToolRun Vorttool(const QStringList& args) { return testsupport::RunVorttool(args); }

void WriteSolidJpeg(const std::string& path, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
  render::PixelBuffer image;
  image.width = 8;
  image.height = 8;
  image.format = GL_RGB;
  for (int i = 0; i < 64; ++i) {
    image.pixels.insert(image.pixels.end(), {r, g, b});
  }
  render::WriteImageFile(path, render::EncodeJpeg(image));
}

// A 3 x 3 floor of "red" over a "blue" background; the middle cell is a block of "green".
class RenderCommand : public testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::create_directories(mAssets.File("textures"));
    WriteSolidJpeg(mAssets.File("textures/red.jpg"), 220, 0, 0);
    WriteSolidJpeg(mAssets.File("textures/blue.jpg"), 0, 0, 220);
    WriteSolidJpeg(mAssets.File("textures/green.jpg"), 0, 220, 0);
    std::string map = "1.4\r\nme\r\n3\r\nblue\r\nFALSE\r\nFALSE\r\nFALSE\r\n";
    for (int x = 0; x < 3; ++x) {
      for (int z = 0; z < 3; ++z) {
        map += x == 1 && z == 1 ? "green\r\n1\r\n0\r\n\r\n" : "red\r\n0\r\n0\r\n\r\n";
      }
    }
    testsupport::WriteFileBytes(mAssets.File("m.vmp"), map);
  }

  QStringList Args(std::initializer_list<QString> extra) const {
    QStringList args = {
        QStringLiteral("map"), QStringLiteral("render"),   File("m.vmp"),
        File("out.png"),       QStringLiteral("--assets"), QString::fromStdString(mAssets.Path())};
    args.append(QStringList(extra));
    return args;
  }
  QString File(const char* name) const { return QString::fromStdString(mAssets.File(name)); }

  testsupport::TempDir mAssets;
};

bool Near(QRgb pixel, int r, int g, int b) {
  constexpr int kJpegTolerance = 12;
  return std::abs(qRed(pixel) - r) <= kJpegTolerance &&
         std::abs(qGreen(pixel) - g) <= kJpegTolerance &&
         std::abs(qBlue(pixel) - b) <= kJpegTolerance;
}

TEST_F(RenderCommand, WritesTheEditorsViewOfTheMap) {
  const ToolRun run = Vorttool(Args({QStringLiteral("--size"), QStringLiteral("96x64"),
                                     QStringLiteral("--distance"), QStringLiteral("6")}));
  ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
  const QImage image(File("out.png"));
  ASSERT_EQ(image.size(), QSize(96, 64));
  // Looking straight down at the map centre: the block's top in the middle, floor around it,
  // background at the sides.
  EXPECT_TRUE(Near(image.pixel(48, 32), 0, 220, 0)) << std::hex << image.pixel(48, 32);
  EXPECT_TRUE(Near(image.pixel(48, 20), 220, 0, 0)) << std::hex << image.pixel(48, 20);
  EXPECT_TRUE(Near(image.pixel(2, 32), 0, 0, 220)) << std::hex << image.pixel(2, 32);
}

TEST_F(RenderCommand, ShadowsAndMirrorChangeThePicture) {
  const auto render = [&](std::initializer_list<QString> extra) {
    QStringList args =
        Args({QStringLiteral("--size"), QStringLiteral("96x64"), QStringLiteral("--tilt"),
              QStringLiteral("40"), QStringLiteral("--distance"), QStringLiteral("6")});
    args.append(QStringList(extra));
    const ToolRun run = Vorttool(args);
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    return QImage(File("out.png"));
  };
  const QImage plain = render({QStringLiteral("--shadows"), QStringLiteral("off")});
  const QImage shadowed = render({QStringLiteral("--shadows"), QStringLiteral("on")});
  const QImage mirrored =
      render({QStringLiteral("--shadows"), QStringLiteral("off"), QStringLiteral("--mirror")});
  ASSERT_FALSE(plain.isNull());
  EXPECT_NE(plain, shadowed);
  EXPECT_NE(plain, mirrored);
}

TEST_F(RenderCommand, BadArgumentsAndFilesAreReported) {
  struct Case {
    QStringList args;
    int exitCode;
    const char* message;
  };
  const Case cases[] = {
      {Args({QStringLiteral("--size"), QStringLiteral("0x10")}), 2, "--size"},
      {Args({QStringLiteral("--shadows"), QStringLiteral("maybe")}), 2, "--shadows"},
      {Args({QStringLiteral("--tilt")}), 2, "value"},
      {Args({QStringLiteral("--zoom"), QStringLiteral("2")}), 2, "unknown option"},
      {{QStringLiteral("map"), QStringLiteral("render"), File("m.vmp")}, 2, "usage"},
      {{QStringLiteral("map"), QStringLiteral("render"), File("none.vmp"), File("out.png"),
        QStringLiteral("--assets"), QString::fromStdString(mAssets.Path())},
       1,
       "Datei nicht gefunden"},
      {{QStringLiteral("map"), QStringLiteral("render"), File("m.vmp"), File("out.png"),
        QStringLiteral("--assets"), File("missing")},
       1,
       "asset folder not found"},
      {Args({}).replaceInStrings(QStringLiteral("out.png"), QStringLiteral("no/such/dir/x.png")), 1,
       "cannot write"},
  };
  for (const Case& c : cases) {
    const ToolRun run = Vorttool(c.args);
    EXPECT_EQ(run.exitCode, c.exitCode) << c.args.join(u' ').toStdString();
    EXPECT_NE(run.err.indexOf(c.message), -1) << run.err.toStdString();
  }
}

}  // namespace
