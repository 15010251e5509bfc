#pragma once

// Texture files: BMP, JPEG and TGA readers and the GL upload.
//
// Each reader is split into a pure decoder (bytes -> pixel buffer, or the message and caption the
// reader shows, or a raised error) and the upload (BuildTexture), so the decoders can be tested and
// fuzzed without a context. LoadTextureFile ties them together as the texture registry uses it:
// messages go to platform::ShowMessageBox, errors pass to the caller.

#include "render/OpenGL.h"
#include "render/PixelBuffer.h"

#include "platform/Exceptions.h"
#include "platform/InputLimits.h"

#include <QString>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace render {

// A failure that the reader reports in a message box (and then goes on without the texture).
struct ReaderMessage {
  QString text;
  QString caption;
  friend bool operator==(const ReaderMessage&, const ReaderMessage&) = default;
};

using DecodeOutcome = std::variant<PixelBuffer, ReaderMessage>;

// A JPEG whose data fails while decompressing; carries the library's message.
class EJpegError : public platform::Exception {
 public:
  using platform::Exception::Exception;
};

// Pixel count above which an image is refused with EOutOfMemory (8192 x 8192).
inline constexpr std::size_t kMaxTexturePixels = platform::limits::kMaxTexturePixels;

// The name quoted in messages is `shownName`, the file name as the reader was given it.
using Bytes = std::span<const std::uint8_t>;

// BMP: 24-bit files as the game writes them, plus padded rows, top-down files, 32-bit and 8-bit
// palettised files and larger information headers. Other kinds get a message ("BMP Unit").
DecodeOutcome DecodeBmp(Bytes file, std::string_view shownName,
                        std::size_t maxPixels = kMaxTexturePixels);
// JPEG: RGBA with alpha 255. A bad header gives a message; a failure while decompressing raises
// EJpegError.
DecodeOutcome DecodeJpeg(Bytes file, std::string_view shownName,
                         std::size_t maxPixels = kMaxTexturePixels);
// TGA: 24/32-bit true colour, uncompressed or run-length. A file shorter than its 18-byte header
// raises EInOutError.
DecodeOutcome DecodeTga(Bytes file, std::string_view shownName,
                        std::size_t maxPixels = kMaxTexturePixels);

enum class TextureFileKind { Bmp, Jpeg, Tga, NotRead };
// By the last four characters of the name, letter case ignored: ".BMP", ".JPG", ".TGA".
TextureFileKind TextureFileKindOf(std::string_view fileName);

// Reads and decodes the file at `path` by its extension; nothing for an extension not read.
// Raises what the readers raise (EInOutError, EJpegError, EOutOfMemory).
std::optional<DecodeOutcome> ReadTextureFile(const std::string& path,
                                             std::optional<std::string_view> shownName = {});
DecodeOutcome ReadTextureFileAs(TextureFileKind kind, const std::string& path,
                                std::string_view shownName);

// Shows the reader's message, or makes a texture of the image as LoadTextureFile does.
void ShowOrBuild(const DecodeOutcome& outcome, GLuint& textureName, GLenum magFilter,
                 GLenum minFilter, bool compress);

// Makes a texture of the file. On success `textureName` receives the new texture (left bound);
// after a message, or for an extension not read, it keeps its value. Needs a current context.
void LoadTextureFile(const std::string& fileName, GLuint& textureName, GLenum magFilter,
                     GLenum minFilter, bool compress,
                     std::optional<std::string_view> shownName = {});
void LoadBmpFile(const std::string& fileName, GLuint& textureName, GLenum magFilter,
                 GLenum minFilter, bool compress);
void LoadJpegFile(const std::string& fileName, GLuint& textureName, GLenum magFilter,
                  GLenum minFilter, bool compress);
void LoadTgaFile(const std::string& fileName, GLuint& textureName, GLenum magFilter,
                 GLenum minFilter, bool compress);

// One texture with its whole mipmap chain, GL_MODULATE, the given filters and default wrapping;
// compressed (GL_COMPRESSED_RGB(A)_ARB) when `compress` is set. Returns the texture, left bound.
GLuint BuildTexture(std::uint16_t width, std::uint16_t height, GLenum format,
                    const std::uint8_t* pixels, GLenum magFilter, GLenum minFilter, bool compress);
GLuint BuildTexture(const PixelBuffer& image, GLenum magFilter, GLenum minFilter, bool compress);
// The same into the texture `name`, made before (glGenTextures).
void BuildTextureAs(GLuint name, const PixelBuffer& image, GLenum magFilter, GLenum minFilter,
                    bool compress);

}  // namespace render
