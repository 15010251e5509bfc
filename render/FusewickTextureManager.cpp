/*
 * Keeps a name-addressed collection of OpenGL textures, filled from folders, single files or
 * images decoded beforehand. Each registration appends one entry to parallel lists and then loads
 * its pixels, so a position found by name also selects the id and file. Additions only mark the
 * name index stale; the next lookup rebuilds it. Load errors are reported per file and do not stop
 * the remaining files.
 */
#include "render/FusewickTextureManager.h"

#include "render/GLContext.h"
#include "render/GLLibraries.h"
#include "render/TextureWorkers.h"
#include "render/Textures.h"

#include "platform/Directory.h"
#include "platform/ErrorReport.h"

namespace render {

std::unique_ptr<TTextureManager> TextureManager = std::make_unique<TTextureManager>();

TTextureManager::~TTextureManager() {
  // At program end the library may already be gone; the textures then went with the context.
  if (!GLLibrariesLoaded() && DefaultGLApiInstalled()) {
    return;
  }
  // Entries that never got a texture hold id 0, which glDeleteTextures ignores.
  for (const GLuint id : mTextureIds) {
    GL().glDeleteTextures(1, &id);
  }
}

void TTextureManager::AddTextureFolder(const std::string& folder, std::string_view mask,
                                       bool compress) {
  // Listing first: a missing folder raises before anything is registered.
  for (const TextureFile& file : ListTextureFolder(folder, mask)) {
    Register(file.path, file.shownName, file.name, compress);
  }
}

void TTextureManager::AddDecoded(TDecodedTextures& textures, bool compress) {
  const bool useCompression = compress && ExtensionSupported("GL_ARB_texture_compression");
  for (std::size_t i = 0; i < textures.Files().size(); ++i) {
    const TextureFile& file = textures.Files()[i];
    // Tells the handler whether the failure came before or after the entry was made, so the name
    // is not entered twice.
    bool registered = false;
    try {
      const TDecodedTextures::Result result = textures.Take(i);
      // A file that does not exist gets no entry, while one that exists without an outcome keeps
      // its name with id 0.
      if (!result.exists) {
        continue;
      }
      NewEntry(file.name, file.path);
      registered = true;
      if (result.outcome) {
        ShowOrBuild(*result.outcome, mTextureIds.back(), GL_LINEAR, GL_LINEAR_MIPMAP_LINEAR,
                    useCompression);
      }
    } catch (...) {
      // As after a reader's message, the name stays registered without a texture.
      if (!registered) {
        NewEntry(file.name, file.path);
      }
      platform::ReportSkippedFile(file.path, std::current_exception());
    }
  }
}

// The lists must grow together, since one position addresses all of them. Callers load into
// mTextureIds.back() right afterwards, so this has to run first.
void TTextureManager::NewEntry(const std::string& name, const std::string& file) {
  mTextureIds.push_back(0);
  mNames.push_back(name);
  mFiles.push_back(file);
  mRetired.push_back(false);
  if (mOrder) {
    // The new entry goes last in the explicit order: with five entries before, the size is now 6
    // and position 5 is appended.
    mOrder->push_back(mNames.size() - 1);
  }
  Changed();
}

void TTextureManager::Changed() {
  mIndexValid = false;
  ++mRevision;
}

void TTextureManager::AddTexture(const std::string& fileName, const std::string& name,
                                 bool compress) {
  Register(fileName, fileName, name, compress);
}

void TTextureManager::Register(const std::string& path, std::string_view shownName,
                               const std::string& name, bool compress) {
  // A missing file is skipped silently, without entry or report.
  if (!platform::FileExists(path)) {
    return;
  }
  const bool useCompression = compress && ExtensionSupported("GL_ARB_texture_compression");
  NewEntry(name, path);
  try {
    LoadTextureFile(path, mTextureIds.back(), GL_LINEAR, GL_LINEAR_MIPMAP_LINEAR, useCompression,
                    shownName);
  } catch (...) {
    // As after a reader's message, the name stays registered without a texture.
    platform::ReportSkippedFile(path, std::current_exception());
  }
}

const TTextureNameIndex& TTextureManager::Index() const {
  if (!mIndexValid) {
    // An explicit order, when present, decides the sequence in which names are indexed.
    if (mOrder) {
      mIndex.Rebuild(mNames, *mOrder);
    } else {
      mIndex.Rebuild(mNames);
    }
    mIndexValid = true;
  }
  return mIndex;
}

std::optional<std::size_t> TTextureManager::Find(std::string_view name) const {
  return Index().Find(name);
}

std::optional<GLuint> TTextureManager::TextureOf(std::string_view name) {
  const std::optional<std::size_t> entry = Resolved(name);
  if (!entry) {
    return std::nullopt;
  }
  return mTextureIds[*entry];
}

bool TTextureManager::BindTexture(std::string_view name) {
  const std::optional<std::size_t> entry = Resolved(name);
  const GLApi& gl = GL();
  if (!entry) {
    // An unknown name turns texturing off, so later drawing does not pick up the previously bound
    // texture.
    gl.glDisable(GL_TEXTURE_2D);
    return false;
  }
  gl.glBindTexture(GL_TEXTURE_2D, mTextureIds[*entry]);
  gl.glEnable(GL_ALPHA_TEST);
  // Fragments with alpha of 0.1 or less are dropped: 0.05 vanishes, 0.5 is drawn.
  gl.glAlphaFunc(GL_GREATER, 0.1f);
  gl.glEnable(GL_TEXTURE_2D);
  return true;
}

}  // namespace render
