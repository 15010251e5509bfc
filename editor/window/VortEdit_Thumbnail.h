#pragma once

#include <QImage>
#include <QObject>
#include <QPixmap>

#include <atomic>
#include <cstddef>
#include <functional>
#include <string>
#include <thread>
#include <vector>

// Side of a texture palette thumbnail, in pixels.
inline constexpr int kThumbnailSide = 64;

// The picture at `path` (JPEG, TGA or BMP by its extension) drawn scaled into a `side` x `side`
// bitmap of 32 bits per pixel. A file that is missing or cannot be decoded gives a neutral grey
// thumbnail: the palette keeps its item.
QPixmap LoadThumbnail(const std::string& path, int side = kThumbnailSide);

// The same as a picture, which any thread may make.
QImage ThumbnailImage(const std::string& path, int side = kThumbnailSide);

// The palette's thumbnails made on a thread of their own, so that the window shows at once and
// gets its pictures a moment later, each as it is ready.
class TThumbnailLoader : public QObject {
 public:
  explicit TThumbnailLoader(QObject* parent = nullptr) : QObject(parent) {}
  ~TThumbnailLoader() override { Stop(); }
  TThumbnailLoader(const TThumbnailLoader&) = delete;
  TThumbnailLoader& operator=(const TThumbnailLoader&) = delete;

  // Makes the thumbnails of `paths` in their order; `ready(i, thumbnail)` runs on this object's
  // thread for each. A load under way is given up.
  void Start(std::vector<std::string> paths,
             std::function<void(std::size_t, const QPixmap&)> ready);
  // Whether thumbnails are still to come.
  bool Busy() const { return mOutstanding.load() > 0; }

 private:
  void Stop();

  std::jthread mWorker;
  std::atomic<std::size_t> mOutstanding{0};
  std::uint64_t mRun = 0;  // thumbnails of an earlier run are dropped
};
