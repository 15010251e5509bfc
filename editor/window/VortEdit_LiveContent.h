#pragma once

// The user's own textures and models while the editor runs: their folders are watched, and a
// file added, changed or removed there appears, changes or goes in the palettes and in the view
// without a restart (game/LiveAssets.h); the pack's folders are read-only and not watched. A
// picture in a texture folder that the game does not read is named once in a notice, at start
// and when it comes.

#include <QObject>

#include <memory>
#include <string>
#include <vector>

class TLiveAssets;
class TUnreadPictures;
class TVortEditor;

namespace platform {
class TFolderWatcher;
}

class TLiveContent : public QObject {
  Q_OBJECT

 public:
  // After start-up has loaded the asset folders. `watched`: the user's folder.
  TLiveContent(TVortEditor& editor, std::vector<std::string> folders, const std::string& watched);
  ~TLiveContent() override;
  TLiveContent(const TLiveContent&) = delete;
  TLiveContent& operator=(const TLiveContent&) = delete;

  // The folders of `folder` that are watched: its texture folders and its models' folder.
  static std::vector<std::string> WatchedFolders(const std::string& folder);

  // Brings the registry, the object library, the palettes and the view in line with the folders
  // now; what the watcher runs once the folders have settled.
  void Refresh();
  // Names the pictures not named before that the game does not read.
  void NoticeUnreadPictures();

 private:
  TVortEditor& mEditor;
  std::vector<std::string> mFolders;
  std::unique_ptr<TLiveAssets> mAssets;
  std::unique_ptr<TUnreadPictures> mUnread;
  platform::TFolderWatcher* mWatcher = nullptr;  // a child
};
