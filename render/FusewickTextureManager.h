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

#include "platform/MessageBox.h"

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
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

  // --- Deferred loading, for a quick start (FusewickTextureManagerDeferred.cpp). ---
  // Registers the files of `textures` that exist at once, in their order, each under a texture
  // name made now in that order. A texture is made when a lookup first finds it (outside the
  // compiling of a display list, which records its name only, and whose textures LoadPending
  // makes); meanwhile LoadPending reads every file once on the workers, so that a file that
  // cannot be made a texture is found soon and its entry left with texture 0, as AddDecoded does.
  // The messages of these loads wait for ShowHeldMessages, as a lookup may come while a frame is
  // drawn. Textures nothing looks up take no memory.
  void AddDeferred(std::unique_ptr<TDecodedTextures> textures, bool compress);
  // Files the workers have still to read.
  bool HasPending() const;
  // Goes through what the workers read, in order, until `budget` has passed (at least one file;
  // all with a budget of zero): makes the textures display lists hold and drops the other
  // pictures. True when a texture whose name a display list holds got its picture: what draws
  // it looks different now.
  bool LoadPending(std::chrono::steady_clock::duration budget);
  // The messages of the deferred loads so far, shown in their order.
  void ShowHeldMessages();
  bool HoldsMessages() const { return !mHeld.empty(); }
  // Binds the named texture, enables texturing and the alpha test (GL_GREATER 0.1); a name not
  // registered disables texturing. Case is ignored; the last registered of equal names wins; a
  // name not registered as given is cut before its first ".". Returns whether texturing is on.
  bool BindTexture(std::string_view name);

  // Index of the entry a lookup finds, if any.
  std::optional<std::size_t> Find(std::string_view name) const;
  // The texture BindTexture binds for `name`; none when it switches texturing off.
  std::optional<GLuint> TextureOf(std::string_view name);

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
  // The entry a lookup found, its texture uploaded first when it is still pending.
  std::optional<std::size_t> Resolved(std::string_view name);
  // Makes the entry's texture now; true when its name had been given out before.
  bool LoadNow(std::size_t entry);
  // The texture of a pending entry from what its file gave, or texture 0 with the message held.
  void Make(std::size_t entry, const std::optional<DecodeOutcome>& outcome, bool compress);
  // A pending entry whose file changed or went before its picture was made: its worker's result
  // is dropped.
  void Forget(std::size_t entry);

  // Files registered by AddDeferred whose textures are not made yet.
  struct TBatch {
    std::unique_ptr<TDecodedTextures> textures;  // none once every file is taken
    std::vector<TextureFile> files;
    std::vector<std::optional<std::size_t>> entries;  // of each file; none: it did not exist
    std::vector<bool> taken;                          // its worker's result handed over
    std::size_t next = 0;                             // where LoadPending goes on
    bool compress = false;
  };
  struct TPendingEntry {
    std::size_t batch = 0;
    std::size_t file = 0;
    bool seen = false;  // a lookup gave out its name before its picture was there
  };
  std::vector<TBatch> mBatches;
  std::unordered_map<std::size_t, TPendingEntry> mPending;
  std::vector<platform::MessageRequest> mHeld;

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
