// Language codes and texts in both languages.

#include "platform/Language.h"

#include <gtest/gtest.h>

using platform::TLanguage;

// The match is on the whole code and its case: "eng" and "ENG " with a trailing blank both give no
// language.
TEST(Language, OnlyTheExactCodesNameALanguage) {
  const struct {
    const char* code;
    std::optional<TLanguage> language;
  } cases[] = {{"GER", TLanguage::German}, {"ENG", TLanguage::English}, {"eng", std::nullopt},
               {"ENG ", std::nullopt},     {"", std::nullopt},          {"DEU", std::nullopt}};
  for (const auto& c : cases) {
    // Both overloads, for plain and for Qt strings, must agree on each code.
    EXPECT_EQ(platform::LanguageOfCode(std::string_view(c.code)), c.language) << c.code;
    EXPECT_EQ(platform::LanguageOfCode(QString::fromLatin1(c.code)), c.language) << c.code;
  }
  // CodeOf and LanguageOfCode must stay inverses, or a language stored by its code would not be
  // recognised again.
  for (const TLanguage language : {TLanguage::German, TLanguage::English}) {
    EXPECT_EQ(platform::LanguageOfCode(std::string_view(platform::CodeOf(language))), language);
  }
}

TEST(Language, ATextIsSaidInTheLanguageAsked) {
  const platform::TText text{"Größe", "Size"};
  EXPECT_EQ(text.In(TLanguage::German), QStringLiteral("Größe"));
  EXPECT_EQ(text.In(TLanguage::English), QStringLiteral("Size"));
}
