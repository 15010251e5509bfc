/*
 * Carries changes in the user's asset folders into the running editor. The folder watcher calls
 * Refresh, which has TLiveAssets bring the loaded assets up to date, rebuilds just the palettes
 * whose assets changed, and asks for the view to be redrawn. Each refresh ends by looking for
 * pictures that the game does not read.
 */
#include "editor/window/VortEdit_LiveContent.h"

#include "editor/window/VortEdit_1.h"
#include "game/LiveAssets.h"
#include "game/UnreadPictures.h"
#include "platform/Directory.h"
#include "platform/EventGuard.h"
#include "platform/FolderWatcher.h"
#include "platform/GameFolder.h"
#include "platform/MessageBox.h"
#include "render/GLContext.h"

#include <QListWidget>

#include <set>

namespace {

// Finds the entry by the bytes stored with it, not by its caption or old row, as a rebuilt list
// may have other rows. With empty bytes or no match the current row is left as it is.
void Reselect(QListWidget& list, const std::string& bytes) {
  for (int row = 0; row < list.count() && !bytes.empty(); ++row) {
    if (list.item(row)->data(Qt::UserRole).toByteArray().toStdString() == bytes) {
      list.setCurrentRow(row);
      return;
    }
  }
}

}  // namespace

// The asset tracker is built from mFolders because the parameter has been moved from by then; this
// relies on mFolders being declared before mAssets.
TLiveContent::TLiveContent(TVortEditor& editor, std::vector<std::string> folders,
                           const std::string& watched)
    : QObject(&editor),
      mEditor(editor),
      mFolders(std::move(folders)),
      mAssets(std::make_unique<TLiveAssets>(mFolders)),
      mUnread(std::make_unique<TUnreadPictures>()),
      mWatcher(new platform::TFolderWatcher(
          WatchedFolders(watched), [this] { platform::RunGuarded([this] { Refresh(); }); },
          platform::TFolderWatcher::kSettleMs, this)) {
  mAssets->Note();
}

// Defined here because the header only declares the types held by the unique_ptrs, and deleting
// them needs the full types.
TLiveContent::~TLiveContent() = default;

std::vector<std::string> TLiveContent::WatchedFolders(const std::string& folder) {
  std::set<std::string> subfolders;
  for (const platform::TextureScan& scan : platform::kTextureScans) {
    // Several scans may name the same folder; the set keeps it once, so it is watched once.
    subfolders.insert(scan.folder);
  }
  subfolders.insert(platform::kObjectFolder);
  std::vector<std::string> watched;
  watched.reserve(subfolders.size());
  for (const std::string& subfolder : subfolders) {
    watched.push_back(platform::JoinPath(folder, subfolder));
  }
  return watched;
}

void TLiveContent::Refresh() {
  // Textures and lists are made in the main context, which is current between frames.
  if (ViewRC && render::CurrentGLContext() == ViewRC.get()) {
    // Outside the main context nothing is reloaded and the palettes stay as they are; only the
    // notice below still runs.
    const TLiveAssets::TChanges changes = mAssets->Refresh(!render::SoftwareRenderer());
    // The palettes keep what the user chose in them, while it is still there.
    if (changes.Palette) {
      // The choice has to be read before the list is rebuilt, since it is looked up again by this
      // name afterwards.
      const std::string texture = mEditor.SelectedTexture();
      mEditor.UpDateTexturePreview();
      Reselect(*mEditor.TextureListView, texture);
    }
    if (changes.Models) {
      const std::string object = mEditor.SelectedObject();
      mEditor.UpDateObjectList();
      Reselect(*mEditor.ObjectList, object);
      mEditor.InvalidatePreview();
    }
    if (changes.Any()) {
      mEditor.InvalidateView();
    }
  }
  NoticeUnreadPictures();
}

void TLiveContent::NoticeUnreadPictures() {
  const QString notice =
      mUnread->NoticeOfNew(FindUnreadPictures(mFolders), mEditor.Captions().Language());
  if (!notice.isEmpty()) {
    platform::ShowMessage(notice);
  }
}
