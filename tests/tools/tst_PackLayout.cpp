// The build lays the generated pack out beside the programs; a sample map the user changed there
// survives a rebuild, and nothing the user keeps there becomes part of the pack.
#include "tools/assetgen/PackLayout.h"

#include "platform/Files.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;
using testsupport::TempDir;

void Write(const std::string& path, const std::string& bytes) {
  fs::create_directories(fs::path(path).parent_path());
  platform::ReplaceFile(path, bytes);
}

std::string Read(const std::string& path) { return platform::ReadFile(path, 1 << 20); }

// One generator run: the pack folder afresh with every map in version `version`.
assetgen::SampleMapBytes MakePack(const TempDir& pack, const std::string& version) {
  assetgen::SampleMapBytes previous = assetgen::ReadSampleMaps(pack.Path());
  assetgen::ClearPack(pack.Path());
  Write(pack.File("textures/01_grass.jpg"), "grass " + version);
  for (const char* map : {"arena", "lagune", "winter"}) {
    Write(pack.File(std::string("maps/") + map + ".vmp"), std::string(map) + " " + version);
  }
  return previous;
}

}  // namespace

TEST(PackLayout, ASampleMapIsWrittenOnlyWhereItIsMissingOrStillTheBuildsOwn) {
  TempDir pack;
  TempDir assets;
  assetgen::LayOutPack(pack.Path(), assets.Path(), MakePack(pack, "v1"));
  EXPECT_EQ(Read(assets.File("maps/arena.vmp")), "arena v1");

  // The user edits one sample, deletes another and saves a map of their own beside them.
  Write(assets.File("maps/arena.vmp"), "my arena");
  fs::remove(assets.File("maps/winter.vmp"));
  Write(assets.File("maps/mine.vmp"), "mine");

  const assetgen::LayoutResult second =
      assetgen::LayOutPack(pack.Path(), assets.Path(), MakePack(pack, "v2"));
  EXPECT_EQ(second.mapsKept, std::vector<std::string>{"maps/arena.vmp"});
  struct Expected {
    const char* file;
    const char* bytes;
  };
  for (const Expected& e :
       {Expected{"maps/arena.vmp", "my arena"},
        Expected{"maps/lagune.vmp", "lagune v2"},  // still the build's own
        Expected{"maps/winter.vmp", "winter v2"},  // missing: written again
        Expected{"maps/mine.vmp", "mine"}, Expected{"textures/01_grass.jpg", "grass v2"}}) {
    EXPECT_EQ(Read(assets.File(e.file)), e.bytes) << e.file;
  }
  // The pack holds the generator's files only.
  EXPECT_FALSE(fs::exists(pack.File("maps/mine.vmp")));
  EXPECT_EQ(Read(pack.File("maps/arena.vmp")), "arena v2");

  // A map that equals what the build would write is the build's own again.
  Write(assets.File("maps/arena.vmp"), "arena v2");
  EXPECT_TRUE(
      assetgen::LayOutPack(pack.Path(), assets.Path(), MakePack(pack, "v3")).mapsKept.empty());
  EXPECT_EQ(Read(assets.File("maps/arena.vmp")), "arena v3");
}

TEST(PackLayout, WithoutARecordOfTheLastLayoutADifferentMapIsKept) {
  TempDir pack;
  TempDir assets;
  Write(assets.File("maps/arena.vmp"), "a map from before");
  const assetgen::LayoutResult result =
      assetgen::LayOutPack(pack.Path(), assets.Path(), MakePack(pack, "v1"));
  EXPECT_EQ(result.mapsKept, std::vector<std::string>{"maps/arena.vmp"});
  EXPECT_EQ(Read(assets.File("maps/arena.vmp")), "a map from before");
  EXPECT_EQ(Read(assets.File("maps/lagune.vmp")), "lagune v1");
}
