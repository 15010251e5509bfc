// The registry's entries of files that change while the editor runs: made again, added, retired,
// and found in the order of the folders' rules.
#include "render/FusewickTextureManager.h"

#include "render/GLContext.h"
#include "render/Textures.h"

#include "platform/Directory.h"
#include "platform/ErrorReport.h"

#include <numeric>

namespace render {

void TTextureManager::Reload(std::size_t index, bool compress) {
  Forget(index);
  GLuint& texture = mTextureIds[index];
  if (texture != 0) {
    GL().glDeleteTextures(1, &texture);
    texture = 0;
  }
  Changed();
  const std::string& path = mFiles[index];
  if (mRetired[index] || !platform::FileExists(path)) {
    return;
  }
  const bool useCompression = compress && ExtensionSupported("GL_ARB_texture_compression");
  try {
    LoadTextureFile(path, texture, GL_LINEAR, GL_LINEAR_MIPMAP_LINEAR, useCompression);
  } catch (...) {
    // As at start: the entry stays without a texture, and the next file loads.
    platform::ReportSkippedFile(path, std::current_exception());
  }
}

std::optional<std::size_t> TTextureManager::Append(const TextureFile& file, bool compress) {
  const std::size_t before = Count();
  Register(file.path, file.shownName, file.name, compress);
  return Count() > before ? std::optional(before) : std::nullopt;
}

void TTextureManager::Retire(std::size_t index) {
  if (mRetired[index]) {
    return;
  }
  Forget(index);
  if (!mOrder) {
    mOrder.emplace(Count());
    std::iota(mOrder->begin(), mOrder->end(), std::size_t{0});
  }
  std::erase(*mOrder, index);
  mRetired[index] = true;
  if (mTextureIds[index] != 0) {
    GL().glDeleteTextures(1, &mTextureIds[index]);
    mTextureIds[index] = 0;
  }
  Changed();
}

void TTextureManager::SetLookupOrder(std::vector<std::size_t> order) {
  std::erase_if(order, [this](std::size_t entry) { return entry >= Count() || mRetired[entry]; });
  mOrder = std::move(order);
  Changed();
}

std::vector<std::string> TTextureManager::LookupNames() const {
  if (!mOrder) {
    return mNames;
  }
  std::vector<std::string> names;
  names.reserve(mOrder->size());
  for (const std::size_t entry : *mOrder) {
    names.push_back(mNames[entry]);
  }
  return names;
}

}  // namespace render
