#pragma once

// The two languages of the programs' windows and of the game's settings file, and texts in both.
// Whatever is shown in a language is said through TText (or Pick, for texts made at run time), so
// that a text never chooses its language itself.

#include <QString>
#include <QStringView>

#include <optional>
#include <string_view>

namespace platform {

enum class TLanguage { German, English };

// The language a code names: "GER" or "ENG", exactly so, as the editor and the game's settings
// file write them; none for any other code.
std::optional<TLanguage> LanguageOfCode(std::string_view code);
std::optional<TLanguage> LanguageOfCode(QStringView code);
// "GER" or "ENG".
const char* CodeOf(TLanguage language);

// Of a text given in both languages, the one in `language`.
template <typename Text>
const Text& Pick(TLanguage language, const Text& german, const Text& english) {
  return language == TLanguage::German ? german : english;
}

// A text in both languages, each as UTF-8.
struct TText {
  const char* German;
  const char* English;

  QString In(TLanguage language) const {
    return QString::fromUtf8(Pick(language, German, English));
  }
};

}  // namespace platform
