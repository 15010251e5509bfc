// Pictures in the texture folders that the game does not read: found by their endings, the
// folders' patterns and their first bytes, and named once each in a notice that says what the
// game reads.
#include "game/UnreadPictures.h"

#include "render/ImageWriters.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

class UnreadPicturesTest : public ::testing::Test {
 protected:
  void Write(const std::string& relative, const std::string& bytes) const {
    std::filesystem::create_directories(std::filesystem::path(mDir.File(relative)).parent_path());
    testsupport::WriteFileBytes(mDir.File(relative), bytes);
  }

  testsupport::TempDir mDir;
};

const std::string kPng = "\x89PNG\r\n\x1a\n....IHDR";
const std::string kGif = "GIF89a......";

TEST_F(UnreadPicturesTest, KindsEndingsAndBytesTheGameDoesNotReadAreFound) {
  render::PixelBuffer image;
  image.width = image.height = 4;
  image.pixels.assign(std::size_t{48}, 70);
  const std::string jpeg = render::EncodeJpeg(image);
  const std::string tga = render::EncodeTga(image);
  Write("textures/01_grass.jpg", jpeg);        // read
  Write("textures/02_broken.jpg", "garbage");  // read (its reader says what is wrong)
  Write("textures/14_moss.png", kPng);         // a kind without a reader
  Write("textures/15_odd.jpeg", jpeg);         // an ending no pattern takes
  Write("textures/16_renamed.jpg", kPng);      // bytes of another kind
  Write("textures/17_box.tga", tga);           // read in the objects' folder only
  Write("textures/notes.txt", "no picture");   // no picture
  Write("textures/objekte/gear.tga", tga);     // read
  Write("textures/objekte/gear2.bmp", jpeg);   // a JPEG named BMP
  Write("textures/special/caustics/c.gif", kGif);
  std::filesystem::create_directories(mDir.File("textures/folder.png"));
  const auto at = [this](const std::string& relative) { return mDir.File(relative); };
  using P = TUnreadPicture;
  EXPECT_EQ(FindUnreadPictures({mDir.Path(), mDir.File("missing")}),
            (std::vector<TUnreadPicture>{
                P{at("textures/14_moss.png"), QStringLiteral("PNG"), {}},
                P{at("textures/15_odd.jpeg"), QStringLiteral("JPEG"), {}},
                P{at("textures/16_renamed.jpg"), QStringLiteral("PNG"), QStringLiteral("JPEG")},
                P{at("textures/17_box.tga"), QStringLiteral("TGA"), {}},
                P{at("textures/objekte/gear2.bmp"), QStringLiteral("JPEG"), QStringLiteral("BMP")},
                P{at("textures/special/caustics/c.gif"), QStringLiteral("GIF"), {}},
            }));
}

TEST_F(UnreadPicturesTest, TheNoticeNamesEachPictureOnceAndWhatTheGameReads) {
  Write("textures/14_moss.png", kPng);
  TUnreadPictures unread;
  const QString notice =
      unread.NoticeOfNew(FindUnreadPictures({mDir.Path()}), platform::TLanguage::English);
  EXPECT_EQ(notice, QStringLiteral("The game does not read these pictures:\n"
                                   "%1: PNG\n\n"
                                   "The game reads JPEG, 24-bit BMP and 24- or 32-bit TGA, and "
                                   "only these files:\n"
                                   "textures: *.jpg\n"
                                   "textures/objekte: *.tga, *.bmp, *.jpg\n"
                                   "textures/special: *.tga, *.jpg\n"
                                   "textures/special/caustics: *.jpg")
                        .arg(QString::fromStdString(mDir.File("textures/14_moss.png"))));
  EXPECT_TRUE(
      unread.NoticeOfNew(FindUnreadPictures({mDir.Path()}), platform::TLanguage::German).isEmpty());
  Write("textures/16_renamed.jpg", kPng);
  const QString next =
      unread.NoticeOfNew(FindUnreadPictures({mDir.Path()}), platform::TLanguage::German);
  EXPECT_TRUE(
      next.startsWith(QStringLiteral("Diese Bilder liest das Spiel nicht:\n%1: PNG, kein JPEG\n")
                          .arg(QString::fromStdString(mDir.File("textures/16_renamed.jpg")))))
      << next.toStdString();
  EXPECT_FALSE(next.contains(QStringLiteral("14_moss")));

  // A folder full of them names twenty and counts the rest.
  for (int i = 0; i < 25; ++i) {
    Write("textures/many" + std::to_string(i) + ".png", kPng);
  }
  const QString many =
      UnreadPicturesNotice(FindUnreadPictures({mDir.Path()}), platform::TLanguage::German);
  EXPECT_TRUE(many.contains(QStringLiteral("… und 7 weitere"))) << many.toStdString();
}

}  // namespace
