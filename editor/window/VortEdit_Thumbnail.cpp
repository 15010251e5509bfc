#include "editor/window/VortEdit_Thumbnail.h"

#include "platform/Files.h"
#include "platform/InputLimits.h"
#include "render/Textures.h"

#include <QImage>

#include <exception>
#include <variant>

namespace {

constexpr QRgb kBlankGrey = 0xFFC0C0C0;

QImage BlankThumbnail(int side) {
  QImage blank(side, side, QImage::Format_RGB32);
  blank.fill(kBlankGrey);
  return blank;
}

// The decoder's rows run from the bottom up, as textures take them; a picture runs top down.
QImage ToImage(const render::PixelBuffer& buffer) {
  const QImage::Format format =
      buffer.format == GL_RGBA ? QImage::Format_RGBA8888 : QImage::Format_RGB888;
  const QImage rows(buffer.pixels.data(), buffer.width, buffer.height,
                    static_cast<qsizetype>(buffer.RowBytes()), format);
  return rows.mirrored(false, true);
}

render::DecodeOutcome Decode(const std::string& bytes, const std::string& path) {
  const render::Bytes file(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
  switch (render::TextureFileKindOf(path)) {
    case render::TextureFileKind::Bmp:
      return render::DecodeBmp(file, path);
    case render::TextureFileKind::Tga:
      return render::DecodeTga(file, path);
    default:
      return render::DecodeJpeg(file, path);
  }
}

}  // namespace

QPixmap LoadThumbnail(const std::string& path, int side) {
  return QPixmap::fromImage(ThumbnailImage(path, side));
}

QImage ThumbnailImage(const std::string& path, int side) {
  if (path.empty()) {
    return BlankThumbnail(side);
  }
  // The file layer reads regular files only: a FIFO named like a picture does not block.
  std::string bytes;
  if (platform::TryReadFile(path, bytes, platform::limits::kMaxTextureFileBytes) != 0) {
    return BlankThumbnail(side);
  }
  try {
    const render::DecodeOutcome outcome = Decode(bytes, path);
    const auto* picture = std::get_if<render::PixelBuffer>(&outcome);
    if (picture == nullptr || picture->width == 0 || picture->height == 0) {
      return BlankThumbnail(side);
    }
    return ToImage(*picture)
        .scaled(side, side, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
        .convertToFormat(QImage::Format_ARGB32);
  } catch (const std::exception&) {
    // The texture loader has already reported this file; the palette only loses its picture.
    return BlankThumbnail(side);
  }
}

void TThumbnailLoader::Start(std::vector<std::string> paths,
                             std::function<void(std::size_t, const QPixmap&)> ready) {
  Stop();
  const std::uint64_t run = ++mRun;
  mOutstanding = paths.size();
  mWorker = std::jthread(
      [this, run, paths = std::move(paths), ready = std::move(ready)](const std::stop_token& stop) {
        for (std::size_t i = 0; i < paths.size() && !stop.stop_requested(); ++i) {
          QImage image = ThumbnailImage(paths[i]);
          // Handed to this object's thread; dropped there when a later run has begun.
          QMetaObject::invokeMethod(
              this,
              [this, run, i, ready, image = std::move(image)] {
                if (run == mRun) {
                  --mOutstanding;
                  ready(i, QPixmap::fromImage(image));
                }
              },
              Qt::QueuedConnection);
        }
      });
}

void TThumbnailLoader::Stop() {
  if (mWorker.joinable()) {
    mWorker.request_stop();
    mWorker.join();
  }
  mOutstanding = 0;
}
