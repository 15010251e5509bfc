/*
 * Checks how the platform layer matches file masks, lists folders and joins paths the way the
 * Windows program expects, on a file system with UTF-8 names and forward slashes. The mask rules
 * are tested alone on plain strings, then through listings of real temporary folders. A folder
 * that cannot be read makes ListDirectory throw, while ListAssetFolder shows a message and returns
 * an empty list. A missing folder makes both throw.
 */
#include "platform/Directory.h"
#include "platform/Exceptions.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <ostream>

namespace {

struct MaskCase {
  const char* name;
  const char* mask;
  bool matches;
};

// Lets GoogleTest print a failing case as name and mask instead of a dump of the struct's bytes.
std::ostream& operator<<(std::ostream& out, const MaskCase& c) {
  return out << '"' << c.name << "\" ~ \"" << c.mask << '"';
}

class MatchesMaskTest : public testing::TestWithParam<MaskCase> {};

TEST_P(MatchesMaskTest, FollowsWindowsWildcards) {
  const MaskCase& c = GetParam();
  EXPECT_EQ(platform::MatchesMask(c.name, c.mask), c.matches) << c.name << " ~ " << c.mask;
}

// A mask must cover the whole name, so "wall.jpg.bak" fails "*.jpg", and "?" takes exactly one
// character. The last case can never match, as the name has no c; a matcher that retries every
// split between the stars would take very long to find that out.
INSTANTIATE_TEST_SUITE_P(Masks, MatchesMaskTest,
                         testing::Values(MaskCase{"wall.jpg", "*.jpg", true},
                                         MaskCase{"WALL.JPG", "*.jpg", true},
                                         MaskCase{"wall.jpg.bak", "*.jpg", false},
                                         MaskCase{"tree.3ds", "*.3ds", true},
                                         MaskCase{"a", "?", true}, MaskCase{"ab", "?", false},
                                         MaskCase{"anything", "*", true}, MaskCase{"", "*", true},
                                         MaskCase{"x.tga", "*.t?a", true},
                                         MaskCase{"aaaaaaaaaaaaaaaaaaaab", "*a*a*a*a*c", false}));

TEST(ListDirectory, ListsMatchingEntriesInCaseInsensitiveOrder) {
  testsupport::TempDir dir;
  for (const char* name : {"b.jpg", "A.jpg", "c.JPG", "skip.tga"}) {
    testsupport::WriteFileBytes(dir.File(name), "x");
  }
  // The mask is applied to folders as well, so this one is listed as the fourth entry.
  std::filesystem::create_directory(dir.File("sub.jpg"));

  const auto entries = platform::ListDirectory(dir.Path(), "*.jpg");
  ASSERT_EQ(entries.size(), 4u);
  EXPECT_EQ(entries[0].name, "A.jpg");
  EXPECT_EQ(entries[1].name, "b.jpg");
  EXPECT_EQ(entries[2].name, "c.JPG");
  EXPECT_EQ(entries[3].name, "sub.jpg");
  EXPECT_TRUE(entries[3].isDirectory);
}

TEST(ListDirectory, GivesUtf8NamesInWindows1252AndLeavesOutWhatItCannotHold) {
  testsupport::TempDir dir;
  // In order: a precomposed capital, a plain name, a u followed by a combining accent, a Greek
  // letter that Windows-1252 lacks, a lone byte that is not valid UTF-8, and the Greek letter
  // again with an extension outside the mask.
  for (const char* name : {"\xC3\x84rger.jpg", "b.jpg", "wu\xCC\x88rfel.jpg", "\xCE\xA9.jpg",
                           "\xFC.jpg", "\xCE\xA9.tga"}) {
    testsupport::WriteFileBytes(dir.File(name), "x");
  }
  std::vector<std::string> unholdable;
  const auto entries = platform::ListDirectory(dir.Path(), "*.jpg", &unholdable);
  ASSERT_EQ(entries.size(), 3u);
  // Ordered by the Windows-1252 names: B, W, then the accented capital.
  EXPECT_EQ(entries[0].name, "b.jpg");
  EXPECT_EQ(entries[1].name, "w\xFCrfel.jpg");  // a decomposed accent becomes one letter
  // The name on disk keeps its original bytes, since the converted name would not find the file
  // again.
  EXPECT_EQ(entries[1].diskName, "wu\xCC\x88rfel.jpg");
  EXPECT_EQ(entries[2].name, "\xC4rger.jpg");
  EXPECT_EQ(entries[2].diskName, "\xC3\x84rger.jpg");
  // Sorting makes the check independent of the order in which names are reported. The Greek .tga
  // is absent because the mask already excludes it.
  std::sort(unholdable.begin(), unholdable.end());
  EXPECT_EQ(unholdable, (std::vector<std::string>{"\xCE\xA9.jpg", "\xFC.jpg"}));
}

TEST(ListAssetFolder, AnUnreadableFolderListsNothingAndIsNamedOnce) {
  testsupport::TempDir dir;
  testsupport::MessageRecorder messages;
  const std::string folder = dir.File("locked");
  const testsupport::UnreadableFolder locked(folder);
  EXPECT_THROW(platform::ListDirectory(folder, "*"), platform::EInOutError);
  EXPECT_TRUE(platform::ListAssetFolder(folder, "*.tga").empty());
  EXPECT_TRUE(platform::ListAssetFolder(folder, "*.bmp").empty());
  // A folder inside it cannot be reached: skipped too, and the one message says it.
  EXPECT_TRUE(platform::ListAssetFolder(folder + "/objekte", "*.jpg").empty());
  ASSERT_EQ(messages.Shown().size(), 1u);
  EXPECT_EQ(messages.Shown()[0].text.toStdString(),
            "Folder skipped - " + folder + ": Zugriff verweigert");
  EXPECT_THROW(platform::ListAssetFolder(dir.File("missing"), "*"), platform::EInOutError);
}

TEST(ListDirectory, MissingFolderRaisesInOutError) {
  testsupport::TempDir dir;
  EXPECT_THROW(platform::ListDirectory(dir.File("missing"), "*"), platform::EInOutError);
}

TEST(JoinPath, TreatsBackslashesAsFolderSeparators) {
  EXPECT_EQ(platform::JoinPath("/app", "3ds\\objekte"), "/app/3ds/objekte");
  EXPECT_EQ(platform::JoinPath("/app/", "maps"), "/app/maps");
  // An empty folder must not add a slash, which would turn the relative name into an absolute
  // path.
  EXPECT_EQ(platform::JoinPath("", "maps"), "maps");
}

}  // namespace
