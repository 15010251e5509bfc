#include "game/ObjectLibrary.h"

#include "models3ds/FusewickLoad3DS.h"
#include "platform/Directory.h"
#include "platform/ErrorReport.h"
#include "platform/GameFolder.h"
#include "render/OpenGL.h"

namespace {

std::uint64_t gRevision = 0;

// Drops the slot appended for a file that registered no name (a folder named like a model, a
// file gone since the listing, a load that failed), so that Models and ModelNames stay parallel
// and every later name still draws its own model.
class ModelSlot {
 public:
  ModelSlot() : mNamesBefore(ModelNames.size()) { Models.emplace_back(); }
  ~ModelSlot() {
    if (ModelNames.size() == mNamesBefore) {
      Models.pop_back();
    }
  }
  ModelSlot(const ModelSlot&) = delete;
  ModelSlot& operator=(const ModelSlot&) = delete;

  TModel3DS& Model() { return Models.back(); }

 private:
  size_t mNamesBefore;
};

// Registered under the Windows-1252 name that maps store; opened under the name on disk. A file
// the reader refuses costs only itself: a failed first build registers nothing, a failed shadow
// build leaves the model without its shadow.
void LoadModelFile(const platform::ListedFile& file) {
  ++gRevision;
  ModelSlot slot;
  try {
    LoadModel(slot.Model(), file.Path, file.Name);
  } catch (...) {
    platform::ReportSkippedFile(file.Path, std::current_exception());
  }
}

void DeleteLists(const TModel3DS& model) {
  for (const std::uint32_t list : {model.DisplayList, model.ShadowList}) {
    if (list != 0) {
      GL().glDeleteLists(list, 1);
    }
  }
}

}  // namespace

void LoadObjectFolder(const std::string& folder) {
  // Paths are joined to the program's folder rather than made current: the process's current
  // folder stays as it is.
  const std::string path = platform::JoinPath(platform::ProgramFolder(), folder);
  if (!platform::DirectoryExists(path)) {
    return;
  }
  for (const platform::DirectoryEntry& entry :
       platform::ListAssetFolder(path, platform::kObjectMask)) {
    LoadModelFile(platform::ListedFile{platform::JoinPath(path, entry.diskName), entry.name});
  }
}

void LoadObjectFolders(const std::vector<std::string>& folders) {
  for (const platform::ListedFile& file :
       platform::MergedListing(folders, platform::kObjectFolder, platform::kObjectMask)) {
    LoadModelFile(file);
  }
}

void ReloadModel(const platform::ListedFile& file) {
  const int old = FindModelName(ModelNames, file.Name);
  const std::size_t loaded = Models.size();
  LoadModelFile(file);
  if (old < 0) {
    return;
  }
  if (Models.size() == loaded) {
    RemoveModel(file.Name);
    return;
  }
  const auto at = static_cast<std::size_t>(old);
  DeleteLists(Models[at]);
  Models[at] = std::move(Models.back());
  ModelNames[at] = std::move(ModelNames.back());
  Models.pop_back();
  ModelNames.pop_back();
}

void RemoveModel(std::string_view name) {
  const int found = FindModelName(ModelNames, name);
  if (found < 0) {
    return;
  }
  ++gRevision;
  const auto at = static_cast<std::ptrdiff_t>(found);
  DeleteLists(Models[static_cast<std::size_t>(found)]);
  Models.erase(Models.begin() + at);
  ModelNames.erase(ModelNames.begin() + at);
}

std::uint64_t ObjectLibraryRevision() { return gRevision; }
