#include "editor/window/VortEdit_Thumbnail.h"

#include "platform/Files.h"
#include "platform/InputLimits.h"
#include "render/Textures.h"

#include <QImage>

#include <exception>
#include <variant>

namespace {

constexpr QRgb kBlankGrey = 0xFFC0C0C0;

QPixmap BlankThumbnail(int side) {
  QImage blank(side, side, QImage::Format_RGB32);
  blank.fill(kBlankGrey);
  return QPixmap::fromImage(blank);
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
    const QImage scaled = ToImage(*picture)
                              .scaled(side, side, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                              .convertToFormat(QImage::Format_ARGB32);
    return QPixmap::fromImage(scaled);
  } catch (const std::exception&) {
    // The texture loader has already reported this file; the palette only loses its picture.
    return BlankThumbnail(side);
  }
}
