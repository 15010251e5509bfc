// The two palettes: textures with their thumbnails, and the object models' file names.

#include "editor/VortEdit_1.h"
#include "editor/VortEdit_Thumbnail.h"

#include "platform/Codepage.h"
#include "platform/Directory.h"
#include "render/FusewickTextureManager.h"

#include <QListWidget>

#include <map>

namespace {

// Names on disk of the folder's files, by their upper-case Windows-1252 names, so that a texture
// finds its picture whatever the letter case of the file on disk, as on the system the maps come
// from. A folder that cannot be read lists nothing, as the texture scan has already said.
std::map<std::string, std::string> DiskNamesByUpperName(const std::string& folder,
                                                        std::string_view mask) {
  std::map<std::string, std::string> files;
  if (!platform::DirectoryExists(folder)) {
    return files;
  }
  for (const platform::DirectoryEntry& entry : platform::ListAssetFolder(folder, mask)) {
    if (!entry.isDirectory) {
      files.emplace(platform::UpperWindows1252(entry.name), entry.diskName);
    }
  }
  return files;
}

QListWidgetItem* MakeItem(const std::string& name) {
  auto* item = new QListWidgetItem(platform::FromWindows1252(name));
  item->setData(Qt::UserRole, QByteArray::fromStdString(name));
  return item;
}

}  // namespace

void TVortEditor::UpDateTexturePreview() {
  TextureListView->clear();
  TextureList.clear();
  const std::string folder = platform::JoinPath(mOptions.ProgramFolder, "textures");
  const std::map<std::string, std::string> files = DiskNamesByUpperName(folder, "*.jpg");
  for (const std::string& name : render::TextureManager->Names()) {
    const auto file = files.find(platform::UpperWindows1252(name + ".jpg"));
    // A picture that cannot be read gets a blank thumbnail; the texture stays usable.
    TextureList.push_back(LoadThumbnail(
        file == files.end() ? std::string() : platform::JoinPath(folder, file->second)));
    QListWidgetItem* item = MakeItem(name);
    item->setIcon(QIcon(TextureList.back()));
    TextureListView->addItem(item);
  }
  if (TextureListView->count() > 0) {
    TextureListView->setCurrentRow(0);
  }
}

void TVortEditor::UpDateObjectList() {
  ObjectList->clear();
  const std::string folder = platform::JoinPath(mOptions.ProgramFolder, "3ds/objekte");
  // A missing folder lists nothing, as an empty one does; so does one that cannot be read, which
  // the model scan has already reported.
  if (platform::DirectoryExists(folder)) {
    for (const platform::DirectoryEntry& entry : platform::ListAssetFolder(folder, "*.3ds")) {
      ObjectList->addItem(MakeItem(entry.name));
    }
  }
  if (ObjectList->count() > 0) {
    ObjectList->setCurrentRow(0);
  }
}
