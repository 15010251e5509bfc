// The palettes' search: words in any order, each a part of the name, letter case ignored.

#include "editor/document/NameFilter.h"

#include <gtest/gtest.h>

// Checks the name search and the pack-or-user choice as plain functions, without a palette. Each
// row builds a filter from the typed text and matches it against a name that went through Fold
// first.
TEST(NameFilter, EveryWordIsPartOfTheNameInAnyOrderAndCase) {
  const struct {
    const char* text;
    const char* name;
    bool matches;
  } cases[] = {
      {"", "02_stonewall", true},           {"   ", "02_stonewall", true},
      {"wall", "02_stonewall", true},       {"WALL st", "02_Stonewall", true},
      {"st wall 02", "02_stonewall", true}, {"wall brick", "02_stonewall", false},
      {"gebäude", "GEBÄUDE", true},         {"3ds", "Tree.3ds", true},
      {"tree  3ds", "Tree.3ds", true},      {"eert", "Tree.3ds", false},
  };
  for (const auto& c : cases) {
    // Matches gets a folded name, so the umlaut row also needs Fold to handle non-ASCII letters.
    const TNameFilter filter(QString::fromUtf8(c.text));
    EXPECT_EQ(filter.Matches(TNameFilter::Fold(QString::fromUtf8(c.name))), c.matches)
        << c.text << " / " << c.name;
  }
  // Blank text counts as no filter at all.
  EXPECT_TRUE(TNameFilter(QStringLiteral(" ")).Empty());
}

TEST(NameFilter, TheSourceChoiceShowsThePackTheUsersOrBoth) {
  // The second argument is true for a user's own asset.
  EXPECT_TRUE(Shows(TAssetSource::All, false));
  EXPECT_TRUE(Shows(TAssetSource::All, true));
  EXPECT_TRUE(Shows(TAssetSource::Pack, false));
  EXPECT_FALSE(Shows(TAssetSource::Pack, true));
  EXPECT_TRUE(Shows(TAssetSource::User, true));
  EXPECT_FALSE(Shows(TAssetSource::User, false));
}
