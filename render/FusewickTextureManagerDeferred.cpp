// Textures registered at once and made when first needed: the start shows its window without
// waiting for every picture of a large pack, what a frame draws is made when the frame asks for
// it, and the workers read every file once meanwhile, so that a bad one is named soon after.
#include "render/FusewickTextureManager.h"

#include "render/GLContext.h"
#include "render/Textures.h"

#include "platform/Directory.h"
#include "platform/ErrorReport.h"

#include <algorithm>

namespace render {

void TTextureManager::AddDeferred(std::unique_ptr<TDecodedTextures> textures, bool compress) {
  TBatch batch;
  batch.compress = compress && ExtensionSupported("GL_ARB_texture_compression");
  batch.files = textures->Files();
  const std::size_t batchIndex = mBatches.size();
  for (std::size_t file = 0; file < batch.files.size(); ++file) {
    batch.taken.push_back(false);
    // Only regular files register, as when loading them one by one.
    if (!platform::FileExists(batch.files[file].path)) {
      batch.entries.emplace_back();
      continue;
    }
    NewEntry(batch.files[file].name, batch.files[file].path);
    // The names are made in the entries' order, so that they are those of loading one by one.
    GL().glGenTextures(1, &mTextureIds.back());
    batch.entries.emplace_back(Count() - 1);
    mPending[Count() - 1] = {batchIndex, file, false};
  }
  batch.textures = std::move(textures);
  mBatches.push_back(std::move(batch));
}

bool TTextureManager::HasPending() const {
  return std::any_of(mBatches.begin(), mBatches.end(),
                     [](const TBatch& batch) { return batch.textures != nullptr; });
}

std::optional<std::size_t> TTextureManager::Resolved(std::string_view name) {
  const std::optional<std::size_t> entry = Index().Resolve(name);
  if (!entry || mPending.empty()) {
    return entry;
  }
  const auto pending = mPending.find(*entry);
  if (pending != mPending.end()) {
    // A display list being compiled would record the upload itself: it gets the name only.
    GLint compiling = 0;
    GL().glGetIntegerv(GL_LIST_INDEX, &compiling);
    if (compiling != 0) {
      pending->second.seen = true;
    } else {
      LoadNow(*entry);
    }
  }
  return entry;
}

void TTextureManager::Make(std::size_t entry, const std::optional<DecodeOutcome>& outcome,
                           bool compress) {
  mPending.erase(entry);
  GLuint& texture = mTextureIds[entry];
  if (outcome) {
    if (const auto* picture = std::get_if<PixelBuffer>(&*outcome)) {
      BuildTextureAs(texture, *picture, GL_LINEAR, GL_LINEAR_MIPMAP_LINEAR, compress);
      return;
    }
    const ReaderMessage& message = std::get<ReaderMessage>(*outcome);
    mHeld.push_back(
        {message.text, message.caption, platform::MessageButtons::Ok, platform::MessageIcon::None});
  }
  // As after a reader's message: the entry stays, without a texture; what looked it up hears of
  // it.
  GL().glDeleteTextures(1, &texture);
  texture = 0;
  Changed();
}

bool TTextureManager::LoadNow(std::size_t entry) {
  const TPendingEntry pending = mPending.at(entry);
  TBatch& batch = mBatches[pending.batch];
  const TextureFile& file = batch.files[pending.file];
  try {
    // What its worker read, or, once that was dropped, the file read again.
    std::optional<DecodeOutcome> outcome;
    if (!batch.taken[pending.file]) {
      batch.taken[pending.file] = true;
      outcome = batch.textures->Take(pending.file).outcome;
    } else {
      outcome = ReadTextureFile(file.path, file.shownName);
    }
    Make(entry, outcome, batch.compress);
  } catch (...) {
    mHeld.push_back(platform::SkippedFileReport(file.path, std::current_exception()));
    Make(entry, std::nullopt, batch.compress);
  }
  return pending.seen;
}

bool TTextureManager::LoadPending(std::chrono::steady_clock::duration budget) {
  const auto end = std::chrono::steady_clock::now() + budget;
  bool first = true;
  bool seen = false;
  for (TBatch& batch : mBatches) {
    for (; batch.textures && batch.next < batch.entries.size(); ++batch.next) {
      if (!first && budget.count() > 0 && std::chrono::steady_clock::now() >= end) {
        return seen;
      }
      first = false;
      const std::size_t file = batch.next;
      const std::optional<std::size_t> entry = batch.entries[file];
      if (batch.taken[file]) {
        continue;
      }
      const auto pending = entry ? mPending.find(*entry) : mPending.end();
      if (pending != mPending.end() && pending->second.seen) {
        seen = LoadNow(*entry) || seen;
        continue;
      }
      // Read to find what cannot be made a texture; a good picture waits for its first use.
      batch.taken[file] = true;
      try {
        std::optional<DecodeOutcome> outcome = batch.textures->Take(file).outcome;
        const bool good = outcome && std::holds_alternative<PixelBuffer>(*outcome);
        if (pending != mPending.end() && !good) {
          Make(*entry, outcome, batch.compress);
        }
      } catch (...) {
        if (pending != mPending.end()) {
          mHeld.push_back(
              platform::SkippedFileReport(batch.files[file].path, std::current_exception()));
          Make(*entry, std::nullopt, batch.compress);
        }
      }
    }
    // Every file of the batch is taken: its workers end.
    batch.textures.reset();
  }
  return seen;
}

void TTextureManager::Forget(std::size_t entry) {
  if (mPending.erase(entry) > 0) {
    Changed();
  }
}

void TTextureManager::ShowHeldMessages() {
  std::vector<platform::MessageRequest> held;
  held.swap(mHeld);
  for (const platform::MessageRequest& message : held) {
    platform::ShowMessageBox(message);
  }
}

}  // namespace render
