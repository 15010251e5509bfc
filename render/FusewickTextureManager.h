#pragma once

// The texture registry: every drawing routine selects textures by short name through it.
//
//   TextureManager->AddTextureFolder("textures", "*.jpg", true);   // at start-up, context current
//   TextureManager->BindTexture(cell.Texture);                      // while drawing
//
// `TextureManager` is created at program start (before any context exists; creation does no GL
// work) and lives to the end. All operations but construction need the context current.

#include "render/OpenGL.h"
#include "render/TextureNames.h"
#include "render/TextureWorkers.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace render {

class TTextureManager {
 public:
  TTextureManager() = default;
  // Deletes every texture (one glDeleteTextures each, in order) while the GL library is loaded.
  ~TTextureManager();
  TTextureManager(const TTextureManager&) = delete;
  TTextureManager& operator=(const TTextureManager&) = delete;

  // Registers every entry of `folder` matching `mask` (e.g. "*.jpg"), in the platform's listing
  // order, under its Windows-1252 name up to the first ".". The folder is joined to each entry's
  // name; the process's current folder is not changed. A missing folder raises EInOutError and
  // registers nothing; one that cannot be read, and files whose names Windows-1252 cannot hold,
  // are skipped with a message.
  void AddTextureFolder(const std::string& folder, std::string_view mask, bool compress);
  // Registers one file under `name`. A missing file registers nothing and shows nothing; a file
  // the readers cannot make a texture of is registered with texture 0 after the reader's message,
  // or, when its reader raised, after "File skipped - FILE: REASON" (platform/ErrorReport.h).
  // Either way the next file loads: one bad file costs only itself.
  void AddTexture(const std::string& fileName, const std::string& name, bool compress);
  // Registers the files of `textures` in their order as AddTexture would, each as soon as its
  // worker has decoded it.
  void AddDecoded(TDecodedTextures& textures, bool compress);
  // Binds the named texture, enables texturing and the alpha test (GL_GREATER 0.1); a name not
  // registered disables texturing. Case is ignored; the last registered of equal names wins; a
  // name not registered as given is cut before its first ".". Returns whether texturing is on.
  bool BindTexture(std::string_view name);

  // Index of the entry a lookup finds, if any.
  std::optional<std::size_t> Find(std::string_view name) const;
  // The texture BindTexture binds for `name`; none when it switches texturing off.
  std::optional<GLuint> TextureOf(std::string_view name) const;

  const std::vector<GLuint>& TextureIds() const { return mTextureIds; }
  const std::vector<std::string>& Names() const { return mNames; }
  std::size_t Count() const { return mNames.size(); }

  // --- Files that change while the editor runs (FusewickTextureManagerLive.cpp). An entry keeps
  // its index for good: a file that goes retires its entry, one that comes is a new entry. ---
  // The file the entry was registered from.
  const std::string& FileOf(std::size_t index) const { return mFiles[index]; }
  bool Retired(std::size_t index) const { return mRetired[index]; }
  // Makes the entry's texture again from its file, as registering it did.
  void Reload(std::size_t index, bool compress);
  // A new last entry for a file that appeared; none when the file is not there.
  std::optional<std::size_t> Append(const TextureFile& file, bool compress);
  // The entry's file is gone: its texture is deleted and lookups pass it by.
  void Retire(std::size_t index);
  // Lookups search the entries in this order, the last of equal names winning, as though they had
  // been registered so; entries left out (retired ones) are found by no name. Without a call the
  // order is that of registration.
  void SetLookupOrder(std::vector<std::size_t> order);
  // The names of the entries lookups search, in their order.
  std::vector<std::string> LookupNames() const;
  // Changes with every change of an entry or of the order, so that what was looked up before can
  // tell it is out of date.
  std::uint64_t Revision() const { return mRevision; }

 private:
  void Register(const std::string& path, std::string_view shownName, const std::string& name,
                bool compress);
  // A new last entry with texture 0, which loading then sets.
  void NewEntry(const std::string& name, const std::string& file);
  void Changed();
  const TTextureNameIndex& Index() const;

  std::vector<GLuint> mTextureIds;
  std::vector<std::string> mNames;
  std::vector<std::string> mFiles;
  std::vector<bool> mRetired;
  std::optional<std::vector<std::size_t>> mOrder;  // of lookups; none: registration order
  std::uint64_t mRevision = 0;
  // Rebuilt on the first lookup after a change.
  mutable TTextureNameIndex mIndex;
  mutable bool mIndexValid = false;
};

// The program's one registry.
extern std::unique_ptr<TTextureManager> TextureManager;

}  // namespace render
