#pragma once

// The textures and models of an asset folder laid out as beside the editor:
//   textures/*.jpg, textures/objekte (*.tga, *.bmp, *.jpg), textures/special (*.tga, *.jpg),
//   textures/special/caustics/*.jpg, 3ds/objekte/*.3ds.
// Loaded in the editor's order, so names that occur twice resolve the same way.
//
//   TSceneAssetLoad assets(folder);   // textures decode on worker threads from here on
//   ...                               // the window and its context come up
//   assets.Finish(!render::SoftwareRenderer());

#include "render/TextureWorkers.h"

#include <exception>
#include <memory>
#include <string>

class TSceneAssetLoad {
 public:
  // Lists the texture folders and starts decoding; needs no context. A sub-folder that is
  // missing is skipped.
  explicit TSceneAssetLoad(const std::string& folder);

  // Registers the textures in TextureManager, in order, and loads the models into the object
  // library. A folder that exists but cannot be read, and reader errors, raise (what was listed
  // before it is registered). Needs a current context. Returns false when the folder itself does
  // not exist.
  bool Finish(bool compressTextures);

 private:
  std::string mFolder;
  bool mExists = false;
  std::exception_ptr mListingError;
  std::unique_ptr<render::TDecodedTextures> mTextures;
};

// Both steps at once.
bool LoadSceneAssets(const std::string& folder, bool compressTextures);
