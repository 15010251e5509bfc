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

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace render {

class TDecodedTextures;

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

 private:
  void Register(const std::string& path, std::string_view shownName, const std::string& name,
                bool compress);
  // A new last entry with texture 0, which loading then sets.
  void NewEntry(const std::string& name);
  const TTextureNameIndex& Index() const;

  std::vector<GLuint> mTextureIds;
  std::vector<std::string> mNames;
  // Rebuilt on the first lookup after a change.
  mutable TTextureNameIndex mIndex;
  mutable bool mIndexValid = false;
};

// The program's one registry.
extern std::unique_ptr<TTextureManager> TextureManager;

}  // namespace render
