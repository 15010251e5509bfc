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
  const std::size_t count = std::min<std::size_t>(std::max(workers, 1u), mFiles.size());
  mHeldLimit = std::max<std::size_t>(count, 1);
  for (std::size_t i = 0; i < count; ++i) {
    mWorkers.emplace_back([this] { Work(); });
  }
}

TDecodedTextures::~TDecodedTextures() {
  // Files not started yet are left unread.
  {
    const std::lock_guard lock(mLock);
    mStopping = true;
  }
  mRoom.notify_all();
  mWorkers.clear();
}

std::optional<std::size_t> TDecodedTextures::NextFile() {
  std::unique_lock lock(mLock);
  // A Take waiting for a file no worker has begun lets one begin, so that taking out of order
  // cannot wait for ever.
  mRoom.wait(lock, [this] { return mStopping || mHeld < mHeldLimit || mNext < mWanted; });
  if (mStopping || mNext >= mFiles.size()) {
    return std::nullopt;
  }
  ++mHeld;
  return mNext++;
}

void TDecodedTextures::Taken() {
  {
    const std::lock_guard lock(mLock);
    --mHeld;
  }
  mRoom.notify_one();
}

void TDecodedTextures::Work() {
  while (const std::optional<std::size_t> next = NextFile()) {
    const TextureFile& file = mFiles[*next];
    try {
      Result result;
      result.exists = platform::FileExists(file.path);
      if (result.exists) {
        result.outcome = ReadTextureFile(file.path, file.shownName);
      }
      mPromises[*next].set_value(std::move(result));
    } catch (...) {
      mPromises[*next].set_exception(std::current_exception());
    }
  }
}

TDecodedTextures::Result TDecodedTextures::Take(std::size_t index) {
  std::future<Result>& result = mResults.at(index);
  if (!result.valid()) {
    throw std::future_error(std::future_errc::future_already_retrieved);
  }
  {
    const std::lock_guard lock(mLock);
    mWanted = std::max(mWanted, index + 1);
  }
  mRoom.notify_all();
  result.wait();
  // The caller holds the picture now; the worker that made it may begin its next file.
  Taken();
  return result.get();
}

}  // namespace render
