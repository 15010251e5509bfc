#pragma once

// The palettes' search: the words typed, in any order, each a part of the name, letter case
// ignored ("wall st" finds "Stonewall_2"); and where an entry comes from, the pack or the user's
// own folder. Names are folded once when a palette is built, so a search over a thousand entries
// compares folded text only.

#include <QString>
#include <QStringList>

enum class TAssetSource { All, Pack, User };

class TNameFilter {
 public:
  explicit TNameFilter(const QString& text = {});

  // `name` as Matches takes it.
  static QString Fold(const QString& name) { return name.toCaseFolded(); }

  // Every word is part of the folded name; an empty search matches every name.
  bool Matches(const QString& foldedName) const;
  bool Empty() const { return mWords.isEmpty(); }

 private:
  QStringList mWords;  // folded
};

// Whether an entry of the user's folder (`fromUser`) or of the pack shows under `chosen`.
inline bool Shows(TAssetSource chosen, bool fromUser) {
  return chosen == TAssetSource::All || (chosen == TAssetSource::User) == fromUser;
}
