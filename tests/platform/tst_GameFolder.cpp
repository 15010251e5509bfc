/*
 * Checks how the program finds its game folder and sets up a user's own folder on first start. The
 * places to look come from the command line, the environment, the program's folder, the installed
 * pack and the user's data folder; FindGameFolders turns them into one folder and, for an
 * installed game, a pack beside it. PrepareUserFolder then fills the user's folder from that pack,
 * and MergedListing shows several folders as one. The tests use a temporary layout, so places are
 * passed in by hand except where the process's own are tested.
 */
#include "platform/GameFolder.h"

#include "platform/Directory.h"
#include "platform/Exceptions.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Folders made by the test: a named game folder, a program folder with assets and one without,
// an installed pack with sample maps, and the place of a user's folder that does not exist yet.
class GameFolderLayout : public testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(File("named"));
    fs::create_directories(File("program/textures"));
    fs::create_directories(File("bare"));
    fs::create_directories(File("pack/3ds/objekte"));
    // A folder whose name looks like a map, to show that copying samples goes by file type as well
    // as by name.
    fs::create_directories(File("pack/maps/folder.vmp"));
    testsupport::WriteFileBytes(File("pack/maps/arena.vmp"), "1.4\r\narena");
    testsupport::WriteFileBytes(File("pack/maps/Winter.VMP"), "1.4\r\nwinter");
    // Made read-only after it is written; this tests that the user's copy does not inherit the
    // missing write permission.
    fs::permissions(File("pack/maps/arena.vmp"), fs::perms::owner_read | fs::perms::group_read);
  }

  std::string File(const std::string& name) const { return mDir.File(name); }

  // The order is the writable folder first and the pack second. The user's folder is not created
  // here.
  platform::GameFolders Installed() const { return {File("user"), File("pack")}; }

  testsupport::TempDir mDir;
};

// Names are relative to the temporary folder. An empty one stands for a place that is not given,
// or for no expected pack.
struct LookupCase {
  const char* label;
  std::optional<std::string> argument;
  const char* environment;
  const char* program;
  const char* pack;
  const char* user;
  const char* folder;  // expected
  const char* expectedPack;
};

TEST_F(GameFolderLayout, LooksInTheFixedOrder) {
  const std::optional<std::string> none;
  // Each row removes what made the earlier ones succeed. "bare" has no assets, so the search moves
  // on to the pack, which counts when it exists and a user's folder is known. If either is
  // lacking, the result falls back to the program's folder with no pack.
  const LookupCase cases[] = {
      {"argument first", File("named"), "program", "program", "pack", "user", "named", ""},
      {"then the environment", none, "named", "program", "pack", "user", "named", ""},
      {"empty environment is unset", none, "", "program", "pack", "user", "program", ""},
      {"assets beside the program", none, "", "program", "pack", "user", "program", ""},
      {"installed: pack and user", none, "", "bare", "pack", "user", "user", "pack"},
      {"no pack: the program's folder", none, "", "bare", "none", "user", "bare", ""},
      {"no home: the program's folder", none, "", "bare", "pack", "", "bare", ""},
  };
  for (const LookupCase& c : cases) {
    // Keeps an empty name empty, as joining it to the temporary folder would not give an empty
    // path.
    const auto path = [&](const char* name) { return *name ? File(name) : std::string(); };
    platform::GameFolderPlaces places;
    places.argument = c.argument;
    places.environment = path(c.environment);
    places.programFolder = File(c.program);
    places.installedPack = File(c.pack);
    places.userFolder = path(c.user);
    const platform::GameFolders found = platform::FindGameFolders(places);
    // In the installed case the user's folder is returned although it does not exist yet; creating
    // it is left to PrepareUserFolder.
    EXPECT_EQ(found.Folder, File(c.folder)) << c.label;
    EXPECT_EQ(found.Pack, path(c.expectedPack)) << c.label;
  }
}

TEST_F(GameFolderLayout, NamedFoldersThatDoNotExistAreReportedWithTheirSource) {
  struct Case {
    std::optional<std::string> argument;
    std::string environment;
    const char* message;
  };
  // The third row gives an empty option beside a valid environment folder: the option still takes
  // precedence and is an error. The last row names an existing file, which does not count as a
  // folder.
  const Case cases[] = {
      {File("missing"), "", "(--game-dir) existiert nicht"},
      {std::nullopt, File("gone"), "(VORTBLAST3D_DIR) existiert nicht"},
      {std::string(), File("named"), "--game-dir braucht einen Ordner"},
      {File("pack/maps/arena.vmp"), "", "arena.vmp\" (--game-dir) existiert nicht"},
  };
  for (const Case& c : cases) {
    platform::GameFolderPlaces places;
    places.argument = c.argument;
    places.environment = c.environment;
    // This folder has assets and would be accepted, so an error shows that a wrongly named folder
    // stops the search instead of falling through.
    places.programFolder = File("program");
    try {
      platform::FindGameFolders(places);
      ADD_FAILURE() << "no error for " << c.message;
    } catch (const platform::Exception& error) {
      EXPECT_NE(error.Message().indexOf(QString::fromUtf8(c.message)), -1)
          << error.Message().toStdString();
    }
  }
}

TEST_F(GameFolderLayout, ARelativeFolderIsMadeAbsolute) {
  const fs::path before = fs::current_path();
  fs::current_path(mDir.Path());
  platform::GameFolderPlaces places;
  places.argument = "named/../named";
  const platform::GameFolders found = platform::FindGameFolders(places);
  // The current folder belongs to the whole process, so it is put back before the result is
  // checked.
  fs::current_path(before);
  EXPECT_EQ(found.Folder, fs::path(File("named")).lexically_normal().string());
}

TEST(GameFolderPlaces, UserFolderFollowsTheBaseDirectoryRules) {
  struct Case {
    const char* dataHome;  // nullptr: unset
    const char* home;
    const char* expected;
  };
  // A relative or empty XDG_DATA_HOME counts as unset, and the path under HOME is used instead.
  // The slash at the end of "/h/" must not be doubled.
  const Case cases[] = {
      {"/x/data", "/h", "/x/data/Vortblast3D"},
      {"relative/data", "/h", "/h/.local/share/Vortblast3D"},
      {"", "/h", "/h/.local/share/Vortblast3D"},
      {nullptr, "/h/", "/h/.local/share/Vortblast3D"},
  };
  for (const Case& c : cases) {
    if (c.dataHome != nullptr) {
      setenv("XDG_DATA_HOME", c.dataHome, 1);
    } else {
      unsetenv("XDG_DATA_HOME");
    }
    setenv("HOME", c.home, 1);
    setenv("VORTBLAST3D_DIR", "/from/env", 1);
    const platform::GameFolderPlaces places = platform::PlacesOfThisProcess("/arg");
    EXPECT_EQ(places.userFolder, c.expected) << (c.dataHome ? c.dataHome : "unset");
    EXPECT_EQ(places.argument, "/arg");
    EXPECT_EQ(places.environment, "/from/env");
    // The pack is looked for beside the program's folder: for a program in /opt/game/bin it is
    // /opt/game/share/vortblast3d.
    EXPECT_EQ(places.installedPack,
              (fs::path(platform::ProgramFolder()).parent_path() / "share/vortblast3d").string());
  }
}

TEST_F(GameFolderLayout, FirstStartMakesTheUsersFolderWithTheSampleMaps) {
  platform::PrepareUserFolder(Installed());
  for (const char* folder : {"user/maps", "user/textures", "user/3ds/objekte"}) {
    EXPECT_TRUE(platform::DirectoryExists(File(folder))) << folder;
  }
  EXPECT_EQ(testsupport::ReadFileBytes(File("user/maps/arena.vmp")), "1.4\r\narena");
  // The extension is matched without regard to case, and the copy keeps the spelling of the name.
  EXPECT_EQ(testsupport::ReadFileBytes(File("user/maps/Winter.VMP")), "1.4\r\nwinter");
  EXPECT_FALSE(fs::exists(File("user/maps/folder.vmp")));
  // The copy of a read-only sample is the user's to change.
  EXPECT_NE(fs::status(File("user/maps/arena.vmp")).permissions() & fs::perms::owner_write,
            fs::perms::none);
  // Nothing is written into the pack.
  EXPECT_EQ(platform::ListDirectory(File("pack/maps"), "*").size(), 5u);  // ".", "..", 3 entries
}

TEST_F(GameFolderLayout, LaterStartsKeepWhatTheUserChanged) {
  platform::PrepareUserFolder(Installed());
  testsupport::WriteFileBytes(File("user/maps/arena.vmp"), "mine");
  fs::remove(File("user/maps/Winter.VMP"));
  // The second call has to tell these changes apart: an edited map stays and a deleted sample does
  // not return, but a missing folder is made again.
  fs::remove(File("user/textures"));
  platform::PrepareUserFolder(Installed());
  EXPECT_EQ(testsupport::ReadFileBytes(File("user/maps/arena.vmp")), "mine");
  EXPECT_FALSE(fs::exists(File("user/maps/Winter.VMP")));
  EXPECT_TRUE(platform::DirectoryExists(File("user/textures")));
}

TEST_F(GameFolderLayout, AUserFolderThatCannotBeMadeIsReported) {
  // A regular file stands where a parent folder would be needed, so creation fails whatever rights
  // the tests run with.
  testsupport::WriteFileBytes(File("file"), "x");
  try {
    platform::PrepareUserFolder({File("file/user"), File("pack")});
    ADD_FAILURE() << "no error";
  } catch (const platform::Exception& error) {
    EXPECT_NE(error.Message().indexOf(QString::fromStdString(File("file/user"))), -1)
        << error.Message().toStdString();
  }
}

TEST_F(GameFolderLayout, ASingleGameFolderIsLeftAsItIs) {
  // An empty pack marks a single game folder, for which no subfolders are created and nothing is
  // copied.
  platform::PrepareUserFolder({File("bare"), {}});
  EXPECT_EQ(platform::ListDirectory(File("bare"), "*").size(), 2u);  // "." and ".."
}

TEST_F(GameFolderLayout, MergedListingTakesEachNameOnceFromTheLaterFolder) {
  fs::create_directories(File("user/3ds/objekte"));
  for (const char* file :
       {"pack/3ds/objekte/Tree.3ds", "pack/3ds/objekte/rock.3ds", "user/3ds/objekte/tree.3DS",
        "user/3ds/objekte/zed.3ds", "user/3ds/objekte/notes.txt"}) {
    testsupport::WriteFileBytes(File(file), "x");
  }
  // Tree.3ds and tree.3DS count as the same name, and the user's file wins because its folder
  // comes later in the list. The text file fails the mask, and the folder "none" is passed over
  // without an error.
  const std::vector<std::string> expected = {File("pack/3ds/objekte/rock.3ds"),
                                             File("user/3ds/objekte/tree.3DS"),
                                             File("user/3ds/objekte/zed.3ds")};
  std::vector<std::string> paths;
  for (const platform::ListedFile& file : platform::MergedListing(
           {File("pack"), File("user"), File("none")}, "3ds/objekte", "*.3ds")) {
    paths.push_back(file.Path);
  }
  EXPECT_EQ(paths, expected);
}

TEST(TakeGameDirArgument, TakesTheOptionOutOfTheCommandLine) {
  struct Case {
    std::vector<std::string> args;
    std::vector<std::string> remaining;
    std::optional<std::string> folder;
  };
  // The last of several options wins. An option without a value gives an empty string rather than
  // no value, which FindGameFolders reports as an error. "--game-dirs" is a different option and
  // stays in place.
  const Case cases[] = {
      {{"VortEdit", "a.vmp"}, {"VortEdit", "a.vmp"}, std::nullopt},
      {{"VortEdit", "--game-dir", "/g", "a.vmp"}, {"VortEdit", "a.vmp"}, "/g"},
      {{"VortEdit", "-noobjectpreview", "--game-dir=/g"}, {"VortEdit", "-noobjectpreview"}, "/g"},
      {{"vorttool", "map", "--game-dir"}, {"vorttool", "map"}, ""},
      {{"vorttool", "--game-dir", "/a", "--game-dir", "/b"}, {"vorttool"}, "/b"},
      {{"vorttool", "--game-dirs", "x"}, {"vorttool", "--game-dirs", "x"}, std::nullopt},
  };
  for (const Case& c : cases) {
    // The call takes writable char pointers as main does, so it gets pointers into a copy that
    // outlives argv's use below.
    std::vector<std::string> storage = c.args;
    std::vector<char*> argv;
    argv.reserve(storage.size() + 1);
    for (std::string& arg : storage) {
      argv.push_back(arg.data());
    }
    argv.push_back(nullptr);
    int argc = static_cast<int>(c.args.size());
    EXPECT_EQ(platform::TakeGameDirArgument(argc, argv.data()), c.folder) << c.args[1];
    // argc has been lowered by the call, so this reads just the arguments that are left.
    const std::vector<std::string> remaining(argv.begin(), argv.begin() + argc);
    EXPECT_EQ(remaining, c.remaining);
    // The closing null pointer must move up with the arguments, since code that walks argv may
    // stop there instead of counting.
    EXPECT_EQ(argv[static_cast<size_t>(argc)], nullptr);
  }
}

}  // namespace
