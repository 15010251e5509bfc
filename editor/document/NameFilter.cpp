/*
 * Splits the search text into folded words and accepts a name that contains all of them.
 */
#include "editor/document/NameFilter.h"

TNameFilter::TNameFilter(const QString& text)
    : mWords(Fold(text).split(QLatin1Char(' '), Qt::SkipEmptyParts)) {}

bool TNameFilter::Matches(const QString& foldedName) const {
  for (const QString& word : mWords) {
    if (!foldedName.contains(word)) {
      return false;
    }
  }
  return true;
}
