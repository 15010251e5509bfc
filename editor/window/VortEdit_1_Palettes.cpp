// The two palettes: textures with their thumbnails, and the object models' file names.

#include "editor/window/VortEdit_1.h"
#include "editor/window/VortEdit_PaletteSearch.h"
#include "editor/window/VortEdit_Thumbnail.h"

#include "platform/Codepage.h"
#include "platform/Directory.h"
#include "platform/GameFolder.h"
#include "render/TextureWorkers.h"

#include <QListWidget>

#include <map>
#include <set>

namespace {

// The palette's pictures of every asset folder by their upper-case Windows-1252 names, a later
// folder's winning, so that a texture finds its picture whatever the letter case of the file on
// disk, as on the system the maps come from. A folder that cannot be read lists nothing, as the
// texture scan has already said.
std::map<std::string, std::string> PicturesByUpperName(const std::vector<std::string>& folders) {
  std::map<std::string, std::string> files;
  for (const platform::ListedFile& file :
       platform::MergedListing(folders, platform::kPaletteFolder, "*.jpg")) {
    files.emplace(platform::UpperWindows1252(file.Name), file.Path);
  }
  return files;
}

// The names the palette's folder of every asset folder registers, in the registry's order: what
// the registry holds of them once they are loaded, at start and whenever they change.
std::vector<std::string> PaletteNames(const std::vector<std::string>& folders) {
  std::vector<std::string> names;
  for (const std::string& folder : folders) {
    const std::string path = platform::JoinPath(folder, platform::kPaletteFolder);
    if (!platform::DirectoryExists(path)) {
      continue;
    }
    for (const render::TextureFile& file :
         render::ListTextureFolder(path, platform::kTextureScans[0].mask)) {
      if (platform::FileExists(file.path)) {
        names.push_back(file.name);
      }
    }
  }
  return names;
}

}  // namespace

void TVortEditor::UpDateTexturePreview() {
  TextureListView->clear();
  TextureList.clear();
  const std::vector<std::string> folders = AssetFolders();
  const std::map<std::string, std::string> files = PicturesByUpperName(folders);
  std::set<std::string> listed;
  std::vector<std::string> pictures;
  std::vector<QListWidgetItem*> items;
  // Blank until its picture is made, a moment later on a thread of its own; a picture that
  // cannot be read stays blank, and the texture stays usable.
  const QPixmap blank = LoadThumbnail(std::string());
  for (const std::string& name : PaletteNames(folders)) {
    // A texture that more than one asset folder has is one choice: the registry finds the last.
    if (!listed.insert(platform::UpperWindows1252(name)).second) {
      continue;
    }
    const auto file = files.find(platform::UpperWindows1252(name + ".jpg"));
    pictures.push_back(file == files.end() ? std::string() : file->second);
    TextureList.push_back(blank);
    QListWidgetItem* item =
        TPaletteSearch::MakeItem(name, TextureListView->count(), FromUserFolder(pictures.back()));
    item->setIcon(QIcon(blank));
    TextureListView->addItem(item);
    items.push_back(item);
  }
  mThumbnails->Start(std::move(pictures),
                     [this, items = std::move(items)](std::size_t i, const QPixmap& thumbnail) {
                       TextureList[i] = thumbnail;
                       items[i]->setIcon(QIcon(thumbnail));
                       if (!mThumbnails->Busy()) {
                         ShowPaletteToPanels();
                       }
                     });
  if (TextureListView->count() > 0) {
    TextureListView->setCurrentRow(0);
  }
  TextureSearch->OfferSources(AssetFolders().size() > 1);
  TextureSearch->Refresh();
}

void TVortEditor::UpDateObjectList() {
  ObjectList->clear();
  // A missing folder lists nothing, as an empty one does; so does one that cannot be read, which
  // the model scan has already reported. A model that more than one folder has is listed once.
  for (const platform::ListedFile& file :
       platform::MergedListing(AssetFolders(), platform::kObjectFolder, platform::kObjectMask)) {
    ObjectList->addItem(
        TPaletteSearch::MakeItem(file.Name, ObjectList->count(), FromUserFolder(file.Path)));
  }
  if (ObjectList->count() > 0) {
    ObjectList->setCurrentRow(0);
  }
  ObjectSearch->OfferSources(AssetFolders().size() > 1);
  ObjectSearch->Refresh();
}

bool TVortEditor::FromUserFolder(const std::string& path) const {
  const std::vector<std::string> folders = AssetFolders();
  // The last folder is the user's; a lone one is the game's folder, the pack's own.
  if (folders.size() < 2 || path.empty()) {
    return false;
  }
  const std::string prefix = platform::JoinPath(folders.back(), "");
  return path.compare(0, prefix.size(), prefix) == 0;
}
