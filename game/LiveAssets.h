#pragma once

// The textures and models of the asset folders kept in line with the folders while the editor
// runs: a file that is added is loaded, one that changes is loaded again, one that goes is taken
// out, with the names and the order of the folders' rules, as a start with the folders as they
// are now would resolve them. The registry's entries keep their indices: a new file is a new last
// entry, a removed one's entry is retired, and lookups follow the rules' order.
//
//   TLiveAssets live(folders);
//   live.Note();                        // after start-up loaded them
//   ...                                 // a watcher saw a change
//   const auto changes = live.Refresh(compress);  // main context current

#include "platform/Directory.h"

#include <map>
#include <set>
#include <string>
#include <vector>

class TLiveAssets {
 public:
  explicit TLiveAssets(std::vector<std::string> folders);

  // Takes what the registry and the object library hold as loaded from the files as they are.
  void Note();

  struct TChanges {
    bool Palette = false;   // a texture of the palette's folder came, went or changed
    bool Textures = false;  // any texture
    bool Models = false;
    bool Any() const { return Textures || Models; }
  };
  // Lists the folders again and brings the registry and the object library in line. A file whose
  // reader fails is named as at start, once for each state of the file. Needs the main context.
  TChanges Refresh(bool compress);

 private:
  struct TListedTexture {
    std::string Path;
    std::string Name;
    std::string ShownName;
    bool Palette = false;
  };
  std::vector<TListedTexture> ListTextures() const;
  bool RefreshTextures(bool compress, bool& palette);
  bool RefreshModels();

  std::vector<std::string> mFolders;
  // The state each file was loaded in, by path; models by their upper-case name.
  std::map<std::string, platform::FileStamp> mTextures;
  struct TModelFile {
    std::string Path;
    platform::FileStamp Stamp;
  };
  std::map<std::string, TModelFile> mModels;
  std::set<std::string> mPalettePaths;  // the palette's files at the last listing
};
