// Decoding on worker threads hands back each file's result in the order given, whatever the
// number of workers; files left untaken do not hold up the end.
#include "render/ImageWriters.h"
#include "render/TextureWorkers.h"
#include "tests/support/TestSupport.h"

#include "platform/Exceptions.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

namespace {

render::PixelBuffer Image(std::uint16_t width) {
  render::PixelBuffer image;
  image.width = width;
  image.height = 1;
  image.format = GL_RGB;
  image.pixels.assign(static_cast<std::size_t>(width) * 3, 7);
  return image;
}

TEST(TextureWorkers, HandBackEachFilesResultInOrder) {
  testsupport::TempDir dir;
  std::vector<render::TextureFile> files;
  for (std::uint16_t width = 1; width <= 9; ++width) {
    const std::string name = "t" + std::to_string(width);
    render::WriteImageFile(dir.File(name + ".bmp"), render::EncodeBmp24(Image(width)));
    files.push_back({dir.File(name + ".bmp"), name + ".bmp", name});
  }
  files.insert(files.begin() + 2, {dir.File("missing.bmp"), "missing.bmp", "missing"});
  render::WriteImageFile(dir.File("short.tga"), "\x01\x02");
  files.insert(files.begin() + 5, {dir.File("short.tga"), "short.tga", "short"});
  render::WriteImageFile(dir.File("notes.txt"), "text");
  files.push_back({dir.File("notes.txt"), "notes.txt", "notes"});

  for (const unsigned workers : {0u, 1u, 3u, 16u}) {
    render::TDecodedTextures decoded(files, workers);
    std::uint16_t width = 0;
    for (std::size_t i = 0; i < files.size(); ++i) {
      const std::string& name = files[i].name;
      if (name == "short") {
        EXPECT_THROW(decoded.Take(i), platform::EInOutError) << workers;
        continue;
      }
      const render::TDecodedTextures::Result result = decoded.Take(i);
      EXPECT_EQ(result.exists, name != "missing") << name;
      if (name == "missing" || name == "notes") {
        EXPECT_FALSE(result.outcome) << name;
        continue;
      }
      ASSERT_TRUE(result.outcome) << name;
      EXPECT_EQ(std::get<render::PixelBuffer>(*result.outcome).width, ++width) << workers;
    }
  }
  // Nothing taken: the workers stop after the files they have begun.
  render::TDecodedTextures untaken(files, 2);
}

// A worker holds one decoded picture at a time: it begins its next file only once its last one
// has been taken, however long the taker takes; and a file taken out of order still comes.
TEST(TextureWorkers, EachWorkerHoldsOnePictureUntilItIsTaken) {
  testsupport::TempDir dir;
  std::vector<render::TextureFile> files;
  for (int i = 0; i < 4; ++i) {
    const std::string name = "t" + std::to_string(i);
    render::WriteImageFile(dir.File(name + ".bmp"), render::EncodeBmp24(Image(4)));
    files.push_back({dir.File(name + ".bmp"), name + ".bmp", name});
  }
  render::TDecodedTextures decoded(files, 1);
  // Time enough for a worker that did not wait to read every file.
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  std::filesystem::remove(files[1].path);
  EXPECT_TRUE(decoded.Take(0).exists);
  EXPECT_FALSE(decoded.Take(1).exists);
  EXPECT_TRUE(decoded.Take(3).exists);
  EXPECT_TRUE(decoded.Take(2).exists);
}

}  // namespace
