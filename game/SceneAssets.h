#pragma once

// The textures and models of the game's asset folders (platform/GameFolder.h names the scans),
// loaded in the editor's order, so names that occur twice resolve the same way.

#include <string>
#include <vector>

// Registers the textures in TextureManager and loads the models into the object library, folder
// after folder: a later folder's texture or model wins over one of the same name. A sub-folder
// that is missing is skipped; a folder that exists but cannot be read, and reader errors, raise.
// Needs a current context. Returns false when none of `folders` exists.
bool LoadSceneAssets(const std::vector<std::string>& folders, bool compressTextures);
