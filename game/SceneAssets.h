#pragma once

// The textures and models of an asset folder laid out as beside the editor:
//   textures/*.jpg, textures/objekte (*.tga, *.bmp, *.jpg), textures/special (*.tga, *.jpg),
//   textures/special/caustics/*.jpg, 3ds/objekte/*.3ds.
// Loaded in the editor's order, so names that occur twice resolve the same way.

#include <optional>
#include <string>
#include <vector>

// Registers the textures in TextureManager and loads the models into the object library. A
// sub-folder that is missing is skipped; one that exists but cannot be read is skipped with a
// message; reader errors raise. Needs a current context. Returns false when `folder` itself does
// not exist.
bool LoadSceneAssets(const std::string& folder, bool compressTextures);

// The names an asset folder gives the texture registry and the object library, in loading order.
struct TAssetNames {
  std::vector<std::string> Textures;
  std::vector<std::string> Models;
};

// The names LoadSceneAssets would register, from the folder listings alone: no context, no file
// read. Missing sub-folders are skipped; a folder that cannot be read raises. Empty when `folder`
// itself does not exist.
std::optional<TAssetNames> ListSceneAssetNames(const std::string& folder);
