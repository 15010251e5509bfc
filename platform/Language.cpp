/*
 * Maps between languages and their codes, with CodeOf as the one place that spells the codes.
 */
#include "platform/Language.h"

namespace platform {

std::optional<TLanguage> LanguageOfCode(std::string_view code) {
  // Letter case counts: "eng" names no language.
  for (const TLanguage language : {TLanguage::German, TLanguage::English}) {
    if (code == CodeOf(language)) {
      return language;
    }
  }
  return std::nullopt;
}

std::optional<TLanguage> LanguageOfCode(QStringView code) {
  // Held in a variable because the view passed on points into these bytes.
  const QByteArray bytes = code.toUtf8();
  return LanguageOfCode(
      std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

const char* CodeOf(TLanguage language) { return Pick<const char*>(language, "GER", "ENG"); }

}  // namespace platform
