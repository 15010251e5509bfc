#pragma once

// Pictures in the texture folders that the game does not read, so that a map maker learns why a
// picture is missing from the palettes: a kind the game has no reader for (PNG, GIF, ...), an
// ending the folder's patterns do not take (".jpeg", a ".tga" among the palette's "*.jpg"), or a
// file whose bytes are another kind than its name says (a PNG renamed ".jpg").
//
//   TUnreadPictures unread;
//   const QString notice = unread.NoticeOfNew(FindUnreadPictures(folders), language);
//   if (!notice.isEmpty()) platform::ShowMessage(notice);

#include "platform/Language.h"

#include <QString>

#include <set>
#include <string>
#include <vector>

struct TUnreadPicture {
  std::string Path;  // as the file system holds it
  QString Kind;      // what its bytes are: "PNG", "GIF", ...; empty when they tell nothing
  QString Named;     // the kind its name says, where its bytes are another; else empty
  bool operator==(const TUnreadPicture&) const = default;
};

// The pictures of the texture folders (platform::kTextureScans) of every one of `folders` that
// no scan of their folder reads as what they are, in the folders' order and then by name. Only
// the first bytes of each file are read; folders that are missing or cannot be read list
// nothing.
std::vector<TUnreadPicture> FindUnreadPictures(const std::vector<std::string>& folders);

// The notice: each picture with what it is, then the kinds and patterns the game reads.
QString UnreadPicturesNotice(const std::vector<TUnreadPicture>& pictures,
                             platform::TLanguage language);

// Names each picture once in a run: a later notice holds only what earlier ones did not.
class TUnreadPictures {
 public:
  // The notice of the pictures not named before; empty when there are none.
  QString NoticeOfNew(const std::vector<TUnreadPicture>& pictures, platform::TLanguage language);

 private:
  std::set<std::string> mNamed;
};
