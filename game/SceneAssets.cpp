#include "game/SceneAssets.h"

#include "game/ObjectLibrary.h"
#include "platform/Directory.h"
#include "platform/GameFolder.h"
#include "render/FusewickTextureManager.h"
#include "render/TextureNames.h"

#include <algorithm>
#include <iterator>
#include <memory>
#include <utility>

namespace {

// Keeps the given order, on which the rule that a later folder wins depends.
std::vector<std::string> ExistingFolders(const std::vector<std::string>& folders) {
  std::vector<std::string> existing;
  std::copy_if(folders.begin(), folders.end(), std::back_inserter(existing),
               [](const std::string& folder) { return platform::DirectoryExists(folder); });
  return existing;
}

}  // namespace

std::vector<TTextureListing> ScansAcrossFolders(const std::vector<std::string>& folders,
                                                std::span<const platform::TextureScan> scans,
                                                bool firstRequired) {
  std::vector<TTextureListing> listings;
  for (const platform::TextureScan& scan : scans) {
    // Folders vary fastest: folders A, B with scans s, t give A/s, B/s, A/t, B/t. With
    // firstRequired, A/s and A/t are the required ones.
    for (std::size_t i = 0; i < folders.size(); ++i) {
      listings.push_back(
          {platform::JoinPath(folders[i], scan.folder), scan.mask, firstRequired && i == 0});
    }
  }
  return listings;
}

TTextureScans::TTextureScans(const std::vector<TTextureListing>& listings) {
  std::vector<render::TextureFile> files;
  try {
    for (const TTextureListing& listing : listings) {
      if (!listing.required && !platform::DirectoryExists(listing.folder)) {
        continue;
      }
      std::vector<render::TextureFile> listed =
          render::ListTextureFolder(listing.folder, listing.mask);
      files.insert(files.end(), std::make_move_iterator(listed.begin()),
                   std::make_move_iterator(listed.end()));
    }
  } catch (...) {
    // Raised by Register, after what was listed before it is registered.
    mListingError = std::current_exception();
  }
  // Also reached after a listing error, with the files gathered up to then, so Register has an
  // object to pass on.
  mTextures = std::make_unique<render::TDecodedTextures>(std::move(files));
}

void TTextureScans::Register(bool compress) {
  Registry().AddDecoded(*mTextures, compress);
  RaiseListingError();
}

void TTextureScans::Defer(bool compress) {
  Registry().AddDeferred(std::move(mTextures), compress);
  RaiseListingError();
}

render::TTextureManager& TTextureScans::Registry() {
  if (!render::TextureManager) {
    render::TextureManager = std::make_unique<render::TTextureManager>();
  }
  return *render::TextureManager;
}

void TTextureScans::RaiseListingError() const {
  if (mListingError) {
    std::rethrow_exception(mListingError);
  }
}

// mTextures is built from mFolders, so mFolders must stay declared first in the class.
TSceneAssetLoad::TSceneAssetLoad(const std::vector<std::string>& folders)
    : mFolders(ExistingFolders(folders)),
      mTextures(ScansAcrossFolders(mFolders, platform::kTextureScans, false)) {}

bool TSceneAssetLoad::Finish(bool compressTextures) {
  if (mFolders.empty()) {
    return false;
  }
  // If this raises, no model is loaded.
  mTextures.Register(compressTextures);
  LoadObjectFolders(mFolders);
  return true;
}

bool LoadSceneAssets(const std::vector<std::string>& folders, bool compressTextures) {
  return TSceneAssetLoad(folders).Finish(compressTextures);
}

std::optional<TAssetNames> ListSceneAssetNames(const std::vector<std::string>& folders) {
  const std::vector<std::string> existing = ExistingFolders(folders);
  if (existing.empty()) {
    return std::nullopt;
  }
  // Only regular files register, as in the registry and the model loader.
  TAssetNames names;
  // A texture name found in two folders is listed twice here; the merged listing below gives each
  // model name once.
  for (const std::string& folder : existing) {
    for (const platform::TextureScan& scan : platform::kTextureScans) {
      const std::string path = platform::JoinPath(folder, scan.folder);
      if (!platform::DirectoryExists(path)) {
        continue;
      }
      for (const platform::DirectoryEntry& entry : platform::ListAssetFolder(path, scan.mask)) {
        // The disk name opens the path, while entry.name supplies the registered name.
        if (platform::FileExists(platform::JoinPath(path, entry.diskName))) {
          names.Textures.push_back(render::TextureShortName(entry.name));
        }
      }
    }
  }
  for (const platform::ListedFile& file :
       platform::MergedListing(existing, platform::kObjectFolder, platform::kObjectMask)) {
    if (platform::FileExists(file.Path)) {
      names.Models.push_back(file.Name);
    }
  }
  return names;
}
