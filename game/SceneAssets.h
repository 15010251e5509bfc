#pragma once

// The textures and models of the game's asset folders (platform/GameFolder.h names the scans),
// loaded in the editor's order, so names that occur twice resolve the same way.
//
//   TSceneAssetLoad assets(folders);  // textures decode on worker threads from here on
//   ...                               // the window and its context come up
//   assets.Finish(!render::SoftwareRenderer());

#include "platform/GameFolder.h"
#include "render/TextureWorkers.h"

#include <exception>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace render {
class TTextureManager;
}

// One folder listing of textures. A folder that does not exist adds nothing unless it is
// `required`: then its listing raises, as TTextureManager::AddTextureFolder does.
struct TTextureListing {
  std::string folder;
  const char* mask = "";
  bool required = false;
};

// The listings of `scans`, scan by scan in every one of `folders`, so that a later folder's
// texture of a name wins and every program resolves names that occur twice the same way. With
// `firstRequired` the first folder must have every scan's folder (as the game's folder always
// has); otherwise, and for the later folders, a missing one adds nothing.
std::vector<TTextureListing> ScansAcrossFolders(const std::vector<std::string>& folders,
                                                std::span<const platform::TextureScan> scans,
                                                bool firstRequired);

// Texture folders listed, and their files then read and decoded on worker threads from
// construction on (no context needed), registered later in the listings' order.
class TTextureScans {
 public:
  explicit TTextureScans(const std::vector<TTextureListing>& listings);

  // Registers in TextureManager what was listed, in order; then raises what the listing raised.
  // Needs a current context.
  void Register(bool compress);
  // The same, with the textures made later (TTextureManager::AddDeferred). Once only.
  void Defer(bool compress);

 private:
  // TextureManager, made when there is none yet.
  static render::TTextureManager& Registry();
  void RaiseListingError() const;

  std::exception_ptr mListingError;
  std::unique_ptr<render::TDecodedTextures> mTextures;
};

class TSceneAssetLoad {
 public:
  // Lists the texture folders and starts reading and decoding the files; needs no context.
  explicit TSceneAssetLoad(const std::vector<std::string>& folders);

  // Registers the textures in TextureManager and loads the models into the object library: a
  // later folder's texture or model wins over one of the same name. A sub-folder that is missing
  // is skipped; one that exists but cannot be read is skipped with a message; a file whose reader
  // raises is skipped with a message that names it, and the next file loads. Needs a current
  // context. Returns false when none of the folders exists.
  bool Finish(bool compressTextures);

 private:
  std::vector<std::string> mFolders;  // those that exist
  TTextureScans mTextures;
};

// Both steps at once.
bool LoadSceneAssets(const std::vector<std::string>& folders, bool compressTextures);

// The names the asset folders give the texture registry and the object library.
struct TAssetNames {
  std::vector<std::string> Textures;
  std::vector<std::string> Models;
};

// The names LoadSceneAssets would register, from the folder listings alone: no context, no file
// read. Missing sub-folders are skipped, unreadable ones skipped with a message. Empty when none
// of `folders` exists.
std::optional<TAssetNames> ListSceneAssetNames(const std::vector<std::string>& folders);
