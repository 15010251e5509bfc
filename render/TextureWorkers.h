#pragma once

// Texture files read and decoded on worker threads while the GL thread does other work; the
// registry then uploads them in the order given (TTextureManager::AddDecoded), so texture ids are
// what loading one by one gives. Each worker holds one decoded picture at a time: it starts its
// next file once the last one it decoded has been taken, so that what start-up holds is a few
// pictures, not every texture of the game at once.
//
//   TDecodedTextures textures(ListTextureFolder("textures", "*.jpg"));  // no context needed
//   ...                                                                 // the window comes up
//   TextureManager->AddDecoded(textures, compress);                     // context current

#include "render/Textures.h"

#include <condition_variable>
#include <cstddef>
#include <exception>
#include <future>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace render {

// One file to register: its path, the name messages quote, the name lookups find.
struct TextureFile {
  std::string path;
  std::string shownName;
  std::string name;
};

// The entries of `folder` matching `mask` as TTextureManager::AddTextureFolder registers them: in
// the platform's listing order, under their Windows-1252 names up to the first ".". A missing
// folder raises EInOutError; one that cannot be read, and names Windows-1252 cannot hold, are
// skipped with a message.
std::vector<TextureFile> ListTextureFolder(const std::string& folder, std::string_view mask);

class TDecodedTextures {
 public:
  // What a file gave: nothing when it does not exist; otherwise what ReadTextureFile gave (none
  // for an extension not read) or raised.
  struct Result {
    bool exists = false;
    std::optional<DecodeOutcome> outcome;
  };

  // Starts reading; at most `workers` threads (at least one), and as many decoded files not yet
  // taken.
  explicit TDecodedTextures(std::vector<TextureFile> files,
                            unsigned workers = std::thread::hardware_concurrency());
  // Waits for the workers.
  ~TDecodedTextures();
  TDecodedTextures(const TDecodedTextures&) = delete;
  TDecodedTextures& operator=(const TDecodedTextures&) = delete;

  const std::vector<TextureFile>& Files() const { return mFiles; }
  // Waits for file `index` and hands over its result once, raising what its reader raised.
  Result Take(std::size_t index);

 private:
  void Work();
  // The next file to decode, once a worker may hold one more; none when the work is over.
  std::optional<std::size_t> NextFile();
  void Taken();

  std::vector<TextureFile> mFiles;
  std::vector<std::promise<Result>> mPromises;
  std::vector<std::future<Result>> mResults;
  std::mutex mLock;
  std::condition_variable mRoom;
  std::size_t mNext = 0;       // first file no worker has begun
  std::size_t mHeld = 0;       // decoded or being decoded, not taken yet
  std::size_t mHeldLimit = 1;  // one a worker
  std::size_t mWanted = 0;     // one past the highest file a Take waits for
  bool mStopping = false;
  std::vector<std::jthread> mWorkers;
};

}  // namespace render
