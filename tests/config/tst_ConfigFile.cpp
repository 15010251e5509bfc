/*
 * Checks how the configuration tool's ini file is turned into TConfigSettings and back. Each test
 * that touches a file works in its own temporary folder: it puts raw bytes there or leaves the
 * file out, reads with ReadConfigFile and compares the fields. Where it then calls
 * WriteConfigFile, it examines the result as raw bytes or through FindProfileValue, so an error in
 * the reader cannot hide one in the writer. The last test covers the path of the real file.
 */
#include "config/ConfigFile.h"
#include "platform/Profile.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

// The line end is CR LF because the expected text is compared with the file byte for byte.
std::string Line(const std::string& key, const std::string& value) {
  return key + "=" + value + "\r\n";
}

// The file that OK writes with nothing read: every key, in the order the game's writer adds them.
std::string DefaultFile() {
  std::string text =
      "[general]\r\n" + Line("language", "GER") + Line("shadows", "0") + Line("usetruform", "0");
  // Sections count players from 1 while PlayerControls counts from 0, so [player4] holds
  // PlayerControls[3].
  for (int p = 1; p <= 4; ++p) {
    text += "[player" + std::to_string(p) + "]\r\n";
    // The five key codes come before the five names; the comparison covers the whole text, so the
    // order within these lists matters as much as the values.
    for (const char* key : {"left", "right", "up", "down", "drop"}) {
      text += Line(key, "0");
    }
    for (const char* key : {"name_left", "name_right", "name_up", "name_down", "name_drop"}) {
      text += Line(key, "no key");
    }
    text += Line("joystick", "0");
  }
  return text + "[displaymode]\r\n" + Line("zdepth", "24") + Line("sizex", "640") +
         Line("sizey", "480") + Line("colordepth", "32") + Line("frequency", "60");
}

TEST(ConfigFile, NoFileGivesTheDefaultsAndWritingCreatesEveryKey) {
  testsupport::TempDir dir;
  const std::string path = dir.File("Vortblast3D.ini");
  const TConfigSettings settings = ReadConfigFile(path);
  EXPECT_EQ(settings, TConfigSettings{});
  EXPECT_EQ(settings.language, TLanguage::German);
  EXPECT_EQ(settings.zdepth, 24);
  EXPECT_EQ(settings.PlayerControls[3].name_drop, "no key");
  EXPECT_EQ(settings.displayMode, (TSavedDisplayMode{640, 480, 32, 60}));
  // Reading alone must not create the file. This has to be checked before the write below, which
  // does.
  EXPECT_FALSE(std::filesystem::exists(path));

  WriteConfigFile(path, settings);
  EXPECT_EQ(testsupport::ReadFileBytes(path), DefaultFile());
}

TEST(ConfigFile, ReadsEveryValueInPlace) {
  testsupport::TempDir dir;
  const std::string path = dir.File("Vortblast3D.ini");
  // The input mixes spellings that must all be understood: a section name in capitals, bare LF
  // line ends, and hexadecimal numbers with either $ or 0x in front.
  testsupport::WriteFileBytes(path,
                              "[GENERAL]\nlanguage=ENG\nshadows=1\nusetruform=$1\n"
                              "[player3]\nleft=37\nright=0x27\nup=-1\ndown=x\ndrop=32\n"
                              "name_left=Left\nname_drop=Space\njoystick=2\n"
                              "[displaymode]\nzdepth=16\nsizex=1024\nsizey=768\ncolordepth=16\n"
                              "frequency=85\n");
  const TConfigSettings settings = ReadConfigFile(path);
  EXPECT_EQ(settings.language, TLanguage::English);
  EXPECT_TRUE(settings.shadows);
  EXPECT_TRUE(settings.usetruform);
  const TPlayerControls& player = settings.PlayerControls[2];
  EXPECT_EQ(player.left, 37);
  // 0x27 is 2 * 16 + 7 = 39.
  EXPECT_EQ(player.right, 39);
  // Key codes hold 16 bits, so -1 wraps round to 65536 - 1 = 65535.
  EXPECT_EQ(player.up, 65535);
  // Text that is no number reads as 0.
  EXPECT_EQ(player.down, 0);
  EXPECT_EQ(player.drop, 32);
  EXPECT_EQ(player.name_left, "Left");
  // The section has no name_right, so the default stays, although right itself was read.
  EXPECT_EQ(player.name_right, "no key");
  EXPECT_EQ(player.name_drop, "Space");
  EXPECT_EQ(player.joystick, 2);
  EXPECT_EQ(settings.PlayerControls[0], TPlayerControls{});
  EXPECT_EQ(settings.zdepth, 16);
  EXPECT_EQ(settings.displayMode, (TSavedDisplayMode{1024, 768, 16, 85}));
}

TEST(ConfigFile, WritingBackKeepsWhatTheToolDoesNotOwn) {
  testsupport::TempDir dir;
  const std::string path = dir.File("Vortblast3D.ini");
  // A comment, a section for a fifth player, a blank line and an unknown section stand in front of
  // everything the tool writes, so the start of the file can be compared as one piece.
  const std::string kept = "; written by hand\n[player5]\nleft=65\n\n[sound]\nvolume=7\n";
  testsupport::WriteFileBytes(path, kept +
                                        "[general]\nlanguage=eng\nshadows=5\nmusic=off\n"
                                        "[player1]\nleft=65537\n[displaymode]\nzdepth=20\n");
  const TConfigSettings settings = ReadConfigFile(path);
  EXPECT_EQ(settings.language, TLanguage::German);  // letter case counts
  EXPECT_TRUE(settings.shadows);
  // 65537 does not fit in 16 bits: 65537 - 65536 leaves 1, and 1 is what the write stores.
  EXPECT_EQ(settings.PlayerControls[0].left, 1);
  // A depth of 20 gives an empty optional rather than the default 24. The write then leaves the
  // key alone, which is why 20 is still in the file below.
  EXPECT_EQ(settings.zdepth, std::nullopt);

  WriteConfigFile(path, settings);
  const std::string text = testsupport::ReadFileBytes(path);
  EXPECT_EQ(text.substr(0, kept.size()), kept);
  EXPECT_EQ(platform::FindProfileValue(text, "general", "language"), "GER");
  // The 5 was read as true, and true is written as 1.
  EXPECT_EQ(platform::FindProfileValue(text, "general", "shadows"), "1");
  EXPECT_EQ(platform::FindProfileValue(text, "general", "music"), "off");
  EXPECT_EQ(platform::FindProfileValue(text, "player1", "left"), "1");
  EXPECT_EQ(platform::FindProfileValue(text, "displaymode", "zdepth"), "20");
  // The file had no sizex, so the write adds it with the default value.
  EXPECT_EQ(platform::FindProfileValue(text, "displaymode", "sizex"), "640");
  EXPECT_EQ(platform::FindProfileValue(text, "player5", "left"), "65");
}

TEST(ConfigFile, TheFileLiesBesideTheProgram) {
  const std::filesystem::path path = ConfigFilePath();
  EXPECT_EQ(path.filename(), "Vortblast3D.ini");
  // On Linux /proc/self/exe links to the running binary, so the expected folder does not depend on
  // the current directory.
  EXPECT_EQ(path.parent_path(), std::filesystem::read_symlink("/proc/self/exe").parent_path());
}

}  // namespace
