// vorttool map render on an asset folder made by the test.
#include "render/ImageWriters.h"
#include "tests/support/BadAssets.h"
#include "tests/support/TestSupport.h"
#include "tests/tools/VorttoolRunner.h"

#include <QImage>
#include <QProcess>
#include <QStringList>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

using ToolRun = testsupport::VorttoolRun;

ToolRun Vorttool(const QStringList& args) { return testsupport::RunVorttool(args); }

// One flat colour leaves JPEG little to distort, so a pixel of the rendered picture can be traced
// back to its texture.
void WriteSolidJpeg(const std::string& path, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
  render::PixelBuffer image;
  image.width = 8;
  image.height = 8;
  image.format = GL_RGB;
  // Has to match width times height: 8 x 8 = 64 pixels of three bytes each.
  for (int i = 0; i < 64; ++i) {
    image.pixels.insert(image.pixels.end(), {r, g, b});
  }
  render::WriteImageFile(path, render::EncodeJpeg(image));
}

// An n x n floor of "red" over a "blue" background; the middle cell is a block of "green".
std::string FloorMap(int n) {
  // Lines end in CR LF, and the size n stands between the author's line and the background
  // texture.
  std::string map = "1.4\r\nme\r\n" + std::to_string(n) + "\r\nblue\r\nFALSE\r\nFALSE\r\nFALSE\r\n";
  for (int x = 0; x < n; ++x) {
    for (int z = 0; z < n; ++z) {
      // Each cell takes four lines, the last one empty here. n / 2 rounds down, so n = 3 puts the
      // block at 1,1 and n = 5 at 2,2; only an odd n has a true middle.
      map += x == n / 2 && z == n / 2 ? "green\r\n1\r\n0\r\n\r\n" : "red\r\n0\r\n0\r\n\r\n";
    }
  }
  return map;
}

// The file names are the texture names FloorMap writes, so the two must change together. The
// folder is a parameter because the installed-layout test fills its pack with it as well.
void WriteTextures(const std::string& folder) {
  std::filesystem::create_directories(folder + "/textures");
  WriteSolidJpeg(folder + "/textures/red.jpg", 220, 0, 0);
  WriteSolidJpeg(folder + "/textures/blue.jpg", 0, 0, 220);
  WriteSolidJpeg(folder + "/textures/green.jpg", 0, 220, 0);
}

// The 3 x 3 floor map and its textures.
class RenderCommand : public testing::Test {
 protected:
  // Tests that need a larger map write over m.vmp before they render.
  void SetUp() override {
    WriteTextures(mAssets.Path());
    testsupport::WriteFileBytes(mAssets.File("m.vmp"), FloorMap(3));
  }

  // Builds a complete, valid command that writes out.png, with `extra` at its end. A test of a bad
  // option can therefore be sure that the option is the only thing wrong.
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

// JPEG is lossy, so each channel may be off by 12: a 220 passes from 208 to 232, a 0 up to 12.
bool Near(QRgb pixel, int r, int g, int b) {
  constexpr int kJpegTolerance = 12;
  return std::abs(qRed(pixel) - r) <= kJpegTolerance &&
         std::abs(qGreen(pixel) - g) <= kJpegTolerance &&
         std::abs(qBlue(pixel) - b) <= kJpegTolerance;
}

TEST_F(RenderCommand, WritesTheEditorsViewOfTheMap) {
  const ToolRun run = Vorttool(Args({QStringLiteral("--size"), QStringLiteral("96x64"),
                                     QStringLiteral("--distance"), QStringLiteral("6")}));
  // Fatal, since a failed run leaves no picture to look at.
  ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
  const QImage image(File("out.png"));
  ASSERT_EQ(image.size(), QSize(96, 64));
  // Looking straight down at the map centre: the block's top in the middle, floor around it,
  // background at the sides.
  EXPECT_TRUE(Near(image.pixel(48, 32), 0, 220, 0)) << std::hex << image.pixel(48, 32);
  // Twelve pixels above the centre is already past the block and on the floor.
  EXPECT_TRUE(Near(image.pixel(48, 20), 220, 0, 0)) << std::hex << image.pixel(48, 20);
  EXPECT_TRUE(Near(image.pixel(2, 32), 0, 0, 220)) << std::hex << image.pixel(2, 32);
}

// A texture and a model whose readers raise, before the good ones: each is named with its
// reason, and the picture is the one the good files give.
TEST_F(RenderCommand, BadAssetsAreNamedAndCostOnlyThemselves) {
  std::filesystem::create_directories(mAssets.File("3ds/objekte"));
  std::string expected;
  // The order counts: the program's messages are compared as one text, first the two textures,
  // then the model.
  for (const testsupport::BadAsset& asset : {testsupport::JpegOfTooManyScans("textures/a.jpg"),
                                             testsupport::JpegWithoutItsData("textures/b.jpg"),
                                             testsupport::TruncatedModel("3ds/objekte/a.3ds")}) {
    testsupport::WriteFileBytes(mAssets.File(asset.name), asset.bytes);
    expected += "File skipped - " + mAssets.File(asset.name) + ": " + asset.reason + "\n";
  }
  const ToolRun run = Vorttool(Args({QStringLiteral("--size"), QStringLiteral("96x64"),
                                     QStringLiteral("--distance"), QStringLiteral("6")}));
  ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
  // Full equality also catches a message too many, such as one about a good file.
  EXPECT_EQ(run.err.toStdString(), expected);
  const QImage image(File("out.png"));
  EXPECT_TRUE(Near(image.pixel(48, 32), 0, 220, 0)) << std::hex << image.pixel(48, 32);
}

// The machines the tests run on draw with Mesa's software renderer, which takes textures
// uncompressed: a colour that compression would round to 5-6-5 bits shows as it is.
TEST_F(RenderCommand, ShowsTextureColoursUncompressedOnASoftwareRenderer) {
  // Rounded to 5-6-5 bits, 201, 3, 77 would come back as about 197, 4, 74: each channel moves, so
  // compression cannot go unnoticed.
  render::PixelBuffer image;
  image.width = 8;
  image.height = 8;
  image.format = GL_RGB;
  for (int i = 0; i < 64; ++i) {
    image.pixels.insert(image.pixels.end(), {201, 3, 77});
  }
  // With red.jpg gone, the floor's "red" can only come from the TGA below, which stores the colour
  // without loss.
  std::filesystem::remove(mAssets.File("textures/red.jpg"));
  std::filesystem::create_directories(mAssets.File("textures/special"));
  render::WriteImageFile(mAssets.File("textures/special/red.tga"), render::EncodeTga(image));
  const ToolRun run = Vorttool(Args({QStringLiteral("--size"), QStringLiteral("96x64"),
                                     QStringLiteral("--distance"), QStringLiteral("6")}));
  ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
  const QImage picture(File("out.png"));
  // Compared exactly rather than with Near, whose tolerance of 12 would let the rounded colour
  // pass.
  EXPECT_EQ(picture.pixel(48, 20), qRgb(201, 3, 77)) << std::hex << picture.pixel(48, 20);
}

TEST_F(RenderCommand, ShadowsAndMirrorChangeThePicture) {
  // Each call writes over out.png, so the picture is loaded into memory before the next run.
  const auto render = [&](std::initializer_list<QString> extra) {
    QStringList args =
        Args({QStringLiteral("--size"), QStringLiteral("96x64"), QStringLiteral("--tilt"),
              QStringLiteral("40"), QStringLiteral("--distance"), QStringLiteral("6")});
    args.append(QStringList(extra));
    const ToolRun run = Vorttool(args);
    // EXPECT, because ASSERT returns without a value and cannot stand in a lambda that returns a
    // picture.
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    return QImage(File("out.png"));
  };
  const QImage plain = render({QStringLiteral("--shadows"), QStringLiteral("off")});
  const QImage shadowed = render({QStringLiteral("--shadows"), QStringLiteral("on")});
  // Shadows are off as in `plain`, so the mirror is the only difference between the two.
  const QImage mirrored =
      render({QStringLiteral("--shadows"), QStringLiteral("off"), QStringLiteral("--mirror")});
  // A null picture differs from any real one, so without this check the comparisons below could
  // pass for the wrong reason.
  ASSERT_FALSE(plain.isNull());
  EXPECT_NE(plain, shadowed);
  EXPECT_NE(plain, mirrored);
}

// The editor's turned and top-down views: a turn of 360 degrees is north, a quarter turn turns the
// picture, and "--top-down fit" shows the whole map from above, cells as squares.
TEST_F(RenderCommand, TurnedAndTopDownViews) {
  // With five cells a side the block sits at 2,2 with two cells of floor on each side, room enough
  // to scroll off it.
  testsupport::WriteFileBytes(mAssets.File("m.vmp"), FloorMap(5));
  const auto render = [&](std::initializer_list<QString> extra) {
    QStringList args = Args({QStringLiteral("--size"), QStringLiteral("120x80"),
                             QStringLiteral("--shadows"), QStringLiteral("off")});
    args.append(QStringList(extra));
    const ToolRun run = Vorttool(args);
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    return QImage(File("out.png"));
  };
  const QImage north = render({QStringLiteral("--tilt"), QStringLiteral("50")});
  EXPECT_EQ(render({QStringLiteral("--tilt"), QStringLiteral("50"), QStringLiteral("--turn"),
                    QStringLiteral("360")}),
            north);
  // FloorMap is laid out alike on all four sides, so a multiple of 90 degrees might not show a
  // turn. 37.5 does, and it checks that fractions are accepted.
  EXPECT_NE(render({QStringLiteral("--tilt"), QStringLiteral("50"), QStringLiteral("--turn"),
                    QStringLiteral("37.5")}),
            north);
  // From above the 5 x 5 map fills 96 % of the height, 15.36 pixels a cell round the centre: the
  // block in the middle, red floor to the map's edge, the background beyond it.
  const QImage above = render({QStringLiteral("--top-down"), QStringLiteral("fit")});
  ASSERT_EQ(above.size(), QSize(120, 80));
  EXPECT_TRUE(Near(above.pixel(60, 40), 0, 220, 0)) << std::hex << above.pixel(60, 40);
  // 80 * 0.96 / 5 gives the 15.36 pixels a cell. The corner cell lies between 1.5 and 2.5 cells
  // from the centre, 23.04 to 38.4 pixels, so 36 is inside it on both axes.
  EXPECT_TRUE(Near(above.pixel(60 - 36, 40 - 36), 220, 0, 0)) << "the corner cell";
  // The map ends 38.4 pixels from the centre, so 44 is beyond it.
  EXPECT_TRUE(Near(above.pixel(60 - 44, 40), 0, 0, 220)) << "the background beside the map";
  // Two cells from the block at 2,2 is the map's outermost column, still red floor whichever way
  // the scroll runs.
  EXPECT_TRUE(Near(render({QStringLiteral("--top-down"), QStringLiteral("8"),
                           QStringLiteral("--scroll"), QStringLiteral("-2,0")})
                       .pixel(60, 40),
                   220, 0, 0))
      << "scrolled by two cells off the block";
}

TEST_F(RenderCommand, BadArgumentsAndFilesAreReported) {
  struct Case {
    QStringList args;
    int exitCode;
    // Only a part of the error text, often just the option's name, so the rest of the wording is
    // free to change.
    const char* message;
  };
  // A command line that cannot be understood ends with 2; a well-formed one whose map, asset
  // folder or output path fails ends with 1. The last case sends the picture to a folder that does
  // not exist.
  const Case cases[] = {
      {Args({QStringLiteral("--size"), QStringLiteral("0x10")}), 2, "--size"},
      {Args({QStringLiteral("--shadows"), QStringLiteral("maybe")}), 2, "--shadows"},
      {Args({QStringLiteral("--tilt")}), 2, "value"},
      {Args({QStringLiteral("--zoom"), QStringLiteral("2")}), 2, "unknown option"},
      {Args({QStringLiteral("--turn"), QStringLiteral("north")}), 2, "--turn"},
      {Args({QStringLiteral("--turn"), QStringLiteral("400")}), 2, "--turn"},
      {Args({QStringLiteral("--scroll"), QStringLiteral("1;2")}), 2, "--scroll"},
      {Args({QStringLiteral("--top-down"), QStringLiteral("0")}), 2, "--top-down"},
      {Args({QStringLiteral("--objects"), QStringLiteral("yes")}), 2, "--objects"},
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
  // EXPECT lets the remaining cases run after one goes wrong.
  for (const Case& c : cases) {
    const ToolRun run = Vorttool(c.args);
    EXPECT_EQ(run.exitCode, c.exitCode) << c.args.join(u' ').toStdString();
    EXPECT_NE(run.err.indexOf(c.message), -1) << run.err.toStdString();
  }
}

TEST_F(RenderCommand, ThumbnailIsASquareOfTheWholeMap) {
  // Larger than the editor's start view shows whole.
  testsupport::WriteFileBytes(mAssets.File("m.vmp"), FloorMap(41));
  for (const int side : {48, 256}) {
    const ToolRun run = Vorttool(Args({QStringLiteral("--thumbnail"), QString::number(side)}));
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QImage image(File("out.png"));
    ASSERT_EQ(image.size(), QSize(side, side));
    // Background in all four corners shows that the map does not run over the picture's edge.
    for (const QPoint corner :
         {QPoint(0, 0), QPoint(side - 1, 0), QPoint(0, side - 1), QPoint(side - 1, side - 1)}) {
      EXPECT_TRUE(Near(image.pixel(corner), 0, 0, 220))
          << side << ": " << std::hex << image.pixel(corner);
    }
    // Halfway between the centre and the top edge, clear of the single block: 24,12 at side 48 and
    // 128,64 at side 256.
    EXPECT_TRUE(Near(image.pixel(side / 2, side / 4), 220, 0, 0)) << side;
  }
  // One number too small, one too large and one that is no number, each refused as a usage error.
  for (const char* bad : {"0", "8193", "x"}) {
    const ToolRun run = Vorttool(Args({QStringLiteral("--thumbnail"), QString::fromUtf8(bad)}));
    EXPECT_EQ(run.exitCode, 2) << bad;
    EXPECT_NE(run.err.indexOf("--thumbnail"), -1) << run.err.toStdString();
  }
}

// An installed layout made by the test: the program in bin/, the pack in share/vortblast3d/ and
// the user's folder under XDG_DATA_HOME, where the user's own "green" texture is yellow.
TEST(RenderCommandGameFolder, FindsThePackAndTheUsersFolder) {
  testsupport::TempDir root;
  const std::string bin = root.File("bin");
  const std::string pack = root.File("share/vortblast3d");
  std::filesystem::create_directories(bin);
  std::error_code linkError;
  const std::string built = testsupport::BuiltProgramFolder().toStdString() + "/vorttool";
  // A hard link gives the program a name of its own in bin/, while a symbolic link, once resolved,
  // would lead back to the build folder.
  std::filesystem::create_hard_link(built, bin + "/vorttool", linkError);
  // Hard links cannot cross file systems, and the temporary folder may be on another one than the
  // build; a copy does the same job.
  if (linkError) {
    std::filesystem::copy_file(built, bin + "/vorttool");
  }
  WriteTextures(pack);
  std::filesystem::create_directories(root.File("data/Vortblast3D/textures"));
  // Differs from the pack's green only in the red channel, 220 against 0, so the block's colour
  // tells which folder it came from.
  WriteSolidJpeg(root.File("data/Vortblast3D/textures/green.jpg"), 220, 220, 0);
  testsupport::WriteFileBytes(root.File("m.vmp"), FloorMap(3));

  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("XDG_DATA_HOME"), QString::fromStdString(root.File("data")));
  // A value set on the machine would point the program away from the layout made here.
  environment.remove(QStringLiteral("VORTBLAST3D_DIR"));
  // Names no --assets, so the program has to find its folders itself. `extra` goes before "map
  // render", where --game-dir belongs, and `environment` is captured by reference, so later
  // changes to it reach the next run.
  const auto render = [&](QStringList extra) {
    extra << QStringLiteral("map") << QStringLiteral("render")
          << QString::fromStdString(root.File("m.vmp"))
          << QString::fromStdString(root.File("o.png")) << QStringLiteral("--size")
          << QStringLiteral("96x64") << QStringLiteral("--distance") << QStringLiteral("6");
    return testsupport::RunWithoutDisplay(QString::fromStdString(bin + "/vorttool"), extra,
                                          environment);
  };
  // Loads o.png anew on each call. Size and distance are those of the first render test, so 48,32
  // is again the top of the block.
  const auto middle = [&] {
    return QImage(QString::fromStdString(root.File("o.png"))).pixel(48, 32);
  };

  ToolRun run = render({});
  ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
  EXPECT_TRUE(Near(middle(), 220, 220, 0)) << "the user's texture wins: " << std::hex << middle();
  EXPECT_FALSE(std::filesystem::exists(root.File("data/Vortblast3D/maps")))
      << "rendering makes no user folder";

  // With the pack named explicitly the user's yellow texture no longer counts, and the block is
  // green again.
  run = render({QStringLiteral("--game-dir"), QString::fromStdString(pack)});
  ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
  EXPECT_TRUE(Near(middle(), 0, 220, 0)) << "one named folder only: " << std::hex << middle();

  // This folder is never created. The run must fail although the pack and the user's folder are
  // still in place: a wrong setting is reported, not passed over. The o.png of the previous run is
  // still there, so the picture is not checked.
  environment.insert(QStringLiteral("VORTBLAST3D_DIR"), QString::fromStdString(root.File("gone")));
  run = render({});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_NE(run.err.indexOf("(VORTBLAST3D_DIR) existiert nicht"), -1) << run.err.toStdString();
}

}  // namespace
