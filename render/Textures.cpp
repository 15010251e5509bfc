// Choosing a reader by extension, reading the file, showing the reader's message, and the upload.
#include "render/TextureDecoding.h"

#include "platform/Codepage.h"
#include "platform/Directory.h"
#include "platform/MessageBox.h"

#include "platform/Files.h"

#include <cerrno>

namespace render {
namespace {

using namespace decoding;

enum class ReadResult { Ok, CannotOpen };

// Reads the whole file; `error` receives errno when it cannot be opened or read. A file too large
// to hold an image within the pixel limit is refused with EOutOfMemory.
ReadResult ReadWholeFile(const std::string& path, std::string& bytes, int& error) {
  // TryReadFile gives 0 on success and an errno value otherwise, so `error` also decides the
  // result below.
  error = platform::TryReadFile(path, bytes, platform::limits::kMaxTextureFileBytes);
  // Thrown rather than returned, so that a file over the size cap does not end up in the callers'
  // "cannot open" messages.
  if (error == EFBIG) {
    throw platform::EOutOfMemory();
  }
  return error == 0 ? ReadResult::Ok : ReadResult::CannotOpen;
}

// The span borrows the string's buffer, so the string must outlive it and stay unchanged. In
// ReadTextureFileAs `bytes` lives until the decoder has returned.
Bytes AsBytes(const std::string& bytes) {
  return {reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()};
}

}  // namespace

// Only the image branch touches GL. The id `textureName` held before is overwritten, not deleted,
// so a caller that loads twice into one variable must free the first texture itself.
void ShowOrBuild(const DecodeOutcome& outcome, GLuint& textureName, GLenum magFilter,
                 GLenum minFilter, bool compress) {
  if (const auto* message = std::get_if<ReaderMessage>(&outcome)) {
    platform::ShowMessageBox({message->text, message->caption, platform::MessageButtons::Ok,
                              platform::MessageIcon::None});
  } else {
    textureName = BuildTexture(std::get<PixelBuffer>(outcome), magFilter, minFilter, compress);
  }
}

TextureFileKind TextureFileKindOf(std::string_view fileName) {
  // For a shorter name size() - 4 would wrap round to a huge offset and substr would throw
  // std::out_of_range.
  if (fileName.size() < 4) {
    return TextureFileKind::NotRead;
  }
  // The dot is one of the four characters: "wall.jpg" gives ".JPG", while "wall.jpeg" gives "JPEG"
  // and is not read.
  const std::string ending = platform::UpperAscii(fileName.substr(fileName.size() - 4));
  if (ending == ".BMP") {
    return TextureFileKind::Bmp;
  }
  if (ending == ".JPG") {
    return TextureFileKind::Jpeg;
  }
  if (ending == ".TGA") {
    return TextureFileKind::Tga;
  }
  return TextureFileKind::NotRead;
}

// `kind` alone picks the decoder and the extension of `path` is not looked at. Failing to open a
// BMP or JPEG comes back as a message; for a TGA that holds only when the file is missing.
DecodeOutcome ReadTextureFileAs(TextureFileKind kind, const std::string& path,
                                std::string_view shownName) {
  std::string bytes;
  int error = 0;
  switch (kind) {
    case TextureFileKind::Bmp:
      if (ReadWholeFile(path, bytes, error) != ReadResult::Ok) {
        return Message(QStringLiteral("Error opening %1").arg(Shown(shownName)), "BMP Unit");
      }
      return DecodeBmp(AsBytes(bytes), shownName);
    case TextureFileKind::Jpeg:
      if (ReadWholeFile(path, bytes, error) != ReadResult::Ok) {
        return Message(QStringLiteral("Couldn't load JPG - %1").arg(Quoted(shownName)), "BMP Unit");
      }
      return DecodeJpeg(AsBytes(bytes), shownName);
    case TextureFileKind::Tga:
      // This has to come before the read, since ReadWholeFile answers CannotOpen both for a
      // missing file and for one that exists but cannot be read. The second kind raises an error
      // made from errno instead of giving a message.
      if (!platform::FileExists(path)) {
        return Message(QStringLiteral("File not found  - %1").arg(Shown(shownName)), "TGA Texture");
      }
      if (ReadWholeFile(path, bytes, error) != ReadResult::Ok) {
        throw platform::FileError(error, path);
      }
      return DecodeTga(AsBytes(bytes), shownName);
    // Reached only when a caller passes NotRead itself; ReadTextureFile returns nullopt before it
    // gets this far.
    case TextureFileKind::NotRead:
      break;
  }
  return Message(QString(), "");
}

std::optional<DecodeOutcome> ReadTextureFile(const std::string& path,
                                             std::optional<std::string_view> shownName) {
  const TextureFileKind kind = TextureFileKindOf(path);
  if (kind == TextureFileKind::NotRead) {
    return std::nullopt;
  }
  // Without a shown name, messages quote the whole path.
  return ReadTextureFileAs(kind, path, shownName.value_or(path));
}

void LoadTextureFile(const std::string& fileName, GLuint& textureName, GLenum magFilter,
                     GLenum minFilter, bool compress, std::optional<std::string_view> shownName) {
  std::optional<DecodeOutcome> outcome = ReadTextureFile(fileName, shownName);
  if (outcome) {
    ShowOrBuild(*outcome, textureName, magFilter, minFilter, compress);
  }
}

// This loader and the two after it fix the kind themselves, so a file with another extension is
// still handed to their decoder, where LoadTextureFile would skip it or choose a different one.
void LoadBmpFile(const std::string& fileName, GLuint& textureName, GLenum magFilter,
                 GLenum minFilter, bool compress) {
  ShowOrBuild(ReadTextureFileAs(TextureFileKind::Bmp, fileName, fileName), textureName, magFilter,
              minFilter, compress);
}

void LoadJpegFile(const std::string& fileName, GLuint& textureName, GLenum magFilter,
                  GLenum minFilter, bool compress) {
  ShowOrBuild(ReadTextureFileAs(TextureFileKind::Jpeg, fileName, fileName), textureName, magFilter,
              minFilter, compress);
}

void LoadTgaFile(const std::string& fileName, GLuint& textureName, GLenum magFilter,
                 GLenum minFilter, bool compress) {
  ShowOrBuild(ReadTextureFileAs(TextureFileKind::Tga, fileName, fileName), textureName, magFilter,
              minFilter, compress);
}

namespace {

// The common upload behind BuildTexture and BuildTextureAs. `name` must come from glGenTextures,
// and `pixels` must hold `height` rows without padding, three bytes a pixel, or four for GL_RGBA.
void BuildInto(GLuint name, std::uint16_t width, std::uint16_t height, GLenum format,
               const std::uint8_t* pixels, GLenum magFilter, GLenum minFilter, bool compress) {
  const GLApi& gl = GL();
  // Binding comes first because the filter and upload calls below act on whatever texture is
  // bound.
  gl.glBindTexture(GL_TEXTURE_2D, name);
  // The environment mode belongs to the texture unit, not to the texture, so it stays in force for
  // textures bound later.
  gl.glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
  gl.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, static_cast<GLint>(magFilter));
  gl.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, static_cast<GLint>(minFilter));
  const bool rgba = format == GL_RGBA;
  // Any format other than GL_RGBA counts as RGB here. The plain 3 is OpenGL's older way of asking
  // for three colour components.
  const GLint internalFormat =
      compress ? (rgba ? GL_COMPRESSED_RGBA_ARB : GL_COMPRESSED_RGB_ARB) : (rgba ? GL_RGBA8 : 3);
  // The pixel buffer's rows are tightly packed; GL's default unpack alignment of 4 would skew
  // RGB rows whose length is not a multiple of four.
  GLint alignment = 4;
  gl.glGetIntegerv(GL_UNPACK_ALIGNMENT, &alignment);
  // For example, an RGB row 5 pixels wide takes 15 bytes; with an alignment of 4, GL would step 16
  // and each row would start one byte further off.
  gl.glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  // Fills the levels down to 1 x 1. With a mipmapping `minFilter`, a texture that lacks levels is
  // incomplete and is not applied.
  gl.gluBuild2DMipmaps(GL_TEXTURE_2D, internalFormat, width, height, format, GL_UNSIGNED_BYTE,
                       pixels);
  // Pixel-store settings are context state, so the value found on entry is put back for other
  // uploads.
  gl.glPixelStorei(GL_UNPACK_ALIGNMENT, alignment);
}

}  // namespace

// Each call makes a new texture name, which the caller owns and has to delete.
GLuint BuildTexture(std::uint16_t width, std::uint16_t height, GLenum format,
                    const std::uint8_t* pixels, GLenum magFilter, GLenum minFilter, bool compress) {
  GLuint name = 0;
  GL().glGenTextures(1, &name);
  BuildInto(name, width, height, format, pixels, magFilter, minFilter, compress);
  return name;
}

GLuint BuildTexture(const PixelBuffer& image, GLenum magFilter, GLenum minFilter, bool compress) {
  return BuildTexture(image.width, image.height, image.format, image.pixels.data(), magFilter,
                      minFilter, compress);
}

// Keeps the id, so code that already stores `name` draws the new image without being told.
void BuildTextureAs(GLuint name, const PixelBuffer& image, GLenum magFilter, GLenum minFilter,
                    bool compress) {
  BuildInto(name, image.width, image.height, image.format, image.pixels.data(), magFilter,
            minFilter, compress);
}

}  // namespace render
