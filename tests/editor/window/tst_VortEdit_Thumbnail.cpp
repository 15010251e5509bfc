// Thumbnails of the texture palette: the picture scaled to 64 x 64, grey for anything else.
#include "editor/window/VortEdit_Thumbnail.h"
#include "render/ImageWriters.h"
#include "tests/editor/window/EditorTestSupport.h"
#include "tests/support/TestSupport.h"

#include <QImage>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

// A small red JPEG written on the spot must load as a red thumbnail, and paths without a picture
// must give a plain grey one. IsGrey wants every pixel to be the same opaque grey and the size to
// be the full square; a null pixmap has no pixels to fail in the loops and is caught by the size
// check.
bool IsGrey(const QPixmap& thumbnail) {
  const QImage image = thumbnail.toImage();
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (image.pixel(x, y) != 0xFFC0C0C0) {
        return false;
      }
    }
  }
  return image.size() == QSize(kThumbnailSide, kThumbnailSide);
}

TEST(VortEditThumbnail, PicturesScaleAndEverythingElseIsGrey) {
  // QPixmap needs a running GUI application.
  editortest::EnsureApplication();
  testsupport::TempDir dir;
  render::PixelBuffer red;
  red.width = 8;
  red.height = 8;
  red.format = GL_RGB;
  // 8 x 8 pixels of three bytes each, 192 bytes in all.
  for (int i = 0; i < 64; ++i) {
    red.pixels.insert(red.pixels.end(), {255, 0, 0});
  }
  testsupport::WriteFileBytes(dir.File("red.jpg"), render::EncodeJpeg(red));
  const QImage picture = LoadThumbnail(dir.File("red.jpg")).toImage();
  EXPECT_EQ(picture.size(), QSize(kThumbnailSide, kThumbnailSide));
  // JPEG is lossy, so the centre only has to be clearly red, not exactly 255, 0, 0.
  EXPECT_GT(qRed(picture.pixel(32, 32)), 200);
  EXPECT_LT(qGreen(picture.pixel(32, 32)), 50);

  // A FIFO would block a reader that opens whatever it is given.
  ASSERT_EQ(mkfifo(dir.File("fifo.jpg").c_str(), 0600), 0);
  testsupport::WriteFileBytes(dir.File("broken.jpg"), "no picture");
  for (const std::string& path : {std::string(), dir.File("missing.jpg"), dir.File("fifo.jpg"),
                                  dir.File("broken.jpg"), dir.Path()}) {
    EXPECT_TRUE(IsGrey(LoadThumbnail(path))) << path;
  }
}

}  // namespace
