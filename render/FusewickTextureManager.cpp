#include "render/FusewickTextureManager.h"

#include "render/GLContext.h"
#include "render/GLLibraries.h"
#include "render/Textures.h"

#include "platform/Directory.h"

namespace render {

std::unique_ptr<TTextureManager> TextureManager = std::make_unique<TTextureManager>();

TTextureManager::~TTextureManager() {
  // At program end the library may already be gone; the textures then went with the context.
  if (!GLLibrariesLoaded() && &GL() == &RealGLApi()) {
    return;
  }
  for (const GLuint id : mTextureIds) {
    GL().glDeleteTextures(1, &id);
  }
}

void TTextureManager::AddTextureFolder(const std::string& folder, std::string_view mask,
                                       bool compress) {
  // Listing first: a missing folder raises before anything is registered.
  const std::vector<platform::DirectoryEntry> entries = platform::ListAssetFolder(folder, mask);
  for (const platform::DirectoryEntry& entry : entries) {
    const std::string name = TextureShortName(entry.name);
    // Messages quote the entry's own name, as a reader run inside the folder would.
    Register(platform::JoinPath(folder, entry.diskName), entry.diskName, name, compress);
  }
}

void TTextureManager::AddTexture(const std::string& fileName, const std::string& name,
                                 bool compress) {
  Register(fileName, fileName, name, compress);
}

void TTextureManager::Register(const std::string& path, std::string_view shownName,
                               const std::string& name, bool compress) {
  if (!platform::FileExists(path)) {
    return;
  }
  const bool useCompression = compress && ExtensionSupported("GL_ARB_texture_compression");
  mTextureIds.push_back(0);
  mNames.push_back(name);
  mIndexValid = false;
  GLuint texture = 0;
  LoadTextureFile(path, texture, GL_LINEAR, GL_LINEAR_MIPMAP_LINEAR, useCompression, shownName);
  mTextureIds.back() = texture;
}

const TTextureNameIndex& TTextureManager::Index() const {
  if (!mIndexValid) {
    mIndex.Rebuild(mNames);
    mIndexValid = true;
  }
  return mIndex;
}

std::optional<std::size_t> TTextureManager::Find(std::string_view name) const {
  return Index().Find(name);
}

bool TTextureManager::BindTexture(std::string_view name) {
  const std::optional<std::size_t> entry = Index().Resolve(name);
  const GLApi& gl = GL();
  if (!entry) {
    gl.glDisable(GL_TEXTURE_2D);
    return false;
  }
  gl.glBindTexture(GL_TEXTURE_2D, mTextureIds[*entry]);
  gl.glEnable(GL_ALPHA_TEST);
  gl.glAlphaFunc(GL_GREATER, 0.1f);
  gl.glEnable(GL_TEXTURE_2D);
  return true;
}

}  // namespace render
