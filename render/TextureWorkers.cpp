/*
 * Lists a folder's texture files and decodes them on several threads. Workers draw file indices
 * from a shared atomic counter, and each index has its own promise and future, so Take can be
 * called in file order whatever order the files finish in.
 */
#include "render/TextureWorkers.h"

#include "render/TextureNames.h"

#include "platform/Directory.h"

#include <algorithm>

namespace render {

std::vector<TextureFile> ListTextureFolder(const std::string& folder, std::string_view mask) {
  std::vector<TextureFile> files;
  for (const platform::DirectoryEntry& entry : platform::ListAssetFolder(folder, mask)) {
    // Messages quote the entry's own name, as a reader run inside the folder would.
    files.push_back(
        {platform::JoinPath(folder, entry.diskName), entry.diskName, TextureShortName(entry.name)});
  }
  return files;
}

TDecodedTextures::TDecodedTextures(std::vector<TextureFile> files, unsigned workers)
    : mFiles(std::move(files)), mPromises(mFiles.size()) {
  for (std::promise<Result>& promise : mPromises) {
    mResults.push_back(promise.get_future());
  }
  // hardware_concurrency may report 0, hence the floor of one; 8 workers for 3 files start 3
  // threads, and an empty list starts none.
  const std::size_t count = std::min<std::size_t>(std::max(workers, 1u), mFiles.size());
  for (std::size_t i = 0; i < count; ++i) {
    mWorkers.emplace_back([this] { Work(); });
  }
}

TDecodedTextures::~TDecodedTextures() {
  // Files not started yet are left unread.
  mNext = mFiles.size();
  // Destroying a jthread joins it, so a file already being decoded is finished while mFiles and
  // mPromises still exist.
  mWorkers.clear();
}

void TDecodedTextures::Work() {
  // The atomic increment hands each index to a single worker, so no promise is set by two threads.
  for (std::size_t i = mNext++; i < mFiles.size(); i = mNext++) {
    const TextureFile& file = mFiles[i];
    try {
      Result result;
      result.exists = platform::FileExists(file.path);
      if (result.exists) {
        result.outcome = ReadTextureFile(file.path, file.shownName);
      }
      mPromises[i].set_value(std::move(result));
    } catch (...) {
      // An exception leaving a thread's function would end the program; stored here, it is raised
      // again by Take in the caller's thread.
      mPromises[i].set_exception(std::current_exception());
    }
  }
}

TDecodedTextures::Result TDecodedTextures::Take(std::size_t index) {
  return mResults.at(index).get();
}

}  // namespace render
