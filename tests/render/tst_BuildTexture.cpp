// The GL upload and the readers' effect on a real context.
#include "render/ImageWriters.h"
#include "render/Textures.h"
#include "tests/render/HeadlessGL.h"
#include "tests/render/TextureFixtures.h"
#include "tests/support/OpenGLRecorder.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

using namespace render;

namespace {

// Asks about whichever texture is bound at the moment, so a test must query before anything else
// is bound.
GLint LevelParameter(GLint level, GLenum pname) {
  GLint value = 0;
  GL().glGetTexLevelParameteriv(GL_TEXTURE_2D, level, pname, &value);
  return value;
}

// Level 0 of the bound texture as RGBA rows from t = 0 up.
PixelBuffer ReadBoundTexture() {
  PixelBuffer image;
  image.width = static_cast<std::uint16_t>(LevelParameter(0, GL_TEXTURE_WIDTH));
  image.height = static_cast<std::uint16_t>(LevelParameter(0, GL_TEXTURE_HEIGHT));
  image.format = GL_RGBA;
  image.pixels.resize(std::size_t{image.width} * image.height * 4);
  // Rows are written without padding, to match the width * height * 4 bytes reserved above.
  GL().glPixelStorei(GL_PACK_ALIGNMENT, 1);
  GL().glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
  return image;
}

// GL returns alpha 1 for a texture without an alpha channel, so an RGB source gets 255 here and
// can be compared with the RGBA read-back. RGB input must hold whole pixels, as the loop takes
// three bytes at a time.
PixelBuffer ToRgba(const PixelBuffer& source) {
  PixelBuffer out = source;
  if (source.format == GL_RGBA) {
    return out;
  }
  out.format = GL_RGBA;
  out.pixels.clear();
  for (std::size_t i = 0; i < source.pixels.size(); i += 3) {
    out.pixels.insert(out.pixels.end(),
                      {source.pixels[i], source.pixels[i + 1], source.pixels[i + 2], 255});
  }
  return out;
}

}  // namespace

// No context is created: the recorder takes the calls and hands out 1 as the first texture name.
// The transcript prints GL enums as decimal numbers. Parameter 3317 is read, set to 1 for the
// upload and set to 4 afterwards, so the order of the last four lines matters.
TEST(BuildTexture, CallsInOrder) {
  GLRecorder recorder;
  const PixelBuffer picture = rendertest::MakePicture(4, 2);
  const GLuint name = BuildTexture(picture, GL_LINEAR, GL_LINEAR_MIPMAP_LINEAR, false);
  EXPECT_EQ(name, 1u);
  EXPECT_EQ(recorder.Transcript(),
            "glGenTextures(1, 0) [1]\n"
            "glBindTexture(3553, 1)\n"
            "glTexEnvi(8960, 8704, 8448)\n"
            "glTexParameteri(3553, 10240, 9729)\n"
            "glTexParameteri(3553, 10241, 9987)\n"
            "glGetIntegerv(3317, 0)\n"
            "glPixelStorei(3317, 1)\n"
            "gluBuild2DMipmaps(3553, 3, 4, 2, 6407, 5121, 0)\n"
            "glPixelStorei(3317, 4)\n");
}

TEST(BuildTexture, InternalFormatsWithAndWithoutCompression) {
  rendertest::HeadlessGL gl;
  // The picture format and compression flag going in, then the internal format and compressed
  // state that GL must report for level 0.
  struct Case {
    GLenum format;
    bool compress;
    GLint internalFormat;
    bool compressed;
  };
  const Case cases[] = {
      {GL_RGB, false, 3, false},  // three components, as the legacy form says
      {GL_RGBA, false, GL_RGBA8, false},
      {GL_RGB, true, GL_COMPRESSED_RGB_S3TC_DXT1_EXT, true},
      {GL_RGBA, true, GL_COMPRESSED_RGBA_S3TC_DXT5_EXT, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.format) + (c.compress ? " compressed" : ""));
    const PixelBuffer picture = rendertest::MakeBlockPicture(64, 32, c.format);
    const GLuint name = BuildTexture(picture, GL_LINEAR, GL_LINEAR_MIPMAP_LINEAR, c.compress);
    GLint bound = 0;
    GL().glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
    EXPECT_EQ(static_cast<GLuint>(bound), name);
    EXPECT_EQ(LevelParameter(0, GL_TEXTURE_INTERNAL_FORMAT), c.internalFormat);
    EXPECT_EQ(LevelParameter(0, GL_TEXTURE_COMPRESSED_ARB) != 0, c.compressed);
    // The longer side of 64 halves six times (32, 16, 8, 4, 2, 1), so level 6 has width 1 only if
    // the chain was built to its end.
    EXPECT_EQ(LevelParameter(6, GL_TEXTURE_WIDTH), 1);  // the whole mipmap chain
    GLint value = 0;
    GL().glGetTexEnviv(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, &value);
    EXPECT_EQ(value, GL_MODULATE);
    GL().glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, &value);
    EXPECT_EQ(value, GL_REPEAT);
    GL().glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, &value);
    EXPECT_EQ(value, GL_LINEAR_MIPMAP_LINEAR);
    // DXT is lossy, but blocks of one colour come through closely.
    EXPECT_LE(rendertest::MaxDifference(ReadBoundTexture(), ToRgba(picture)), c.compress ? 8 : 0);
  }
}

TEST(BuildTexture, OddSizesAreBuilt) {
  rendertest::HeadlessGL gl;
  // RGB rows of 5 pixels are 15 bytes: the upload must not expect four-byte rows.
  const PixelBuffer odd = rendertest::MakePicture(5, 4);
  BuildTexture(odd, GL_NEAREST, GL_NEAREST, false);
  const PixelBuffer read = ReadBoundTexture();
  // Whether the size is kept depends on the GLU library in use. Only a picture that was not scaled
  // can be compared byte for byte, and there a wrong row length would shift every row after the
  // first.
  if (read.width == 5) {
    EXPECT_EQ(read, ToRgba(odd));
  } else {
    EXPECT_EQ(read.width, 4);  // the mipmap builder scaled it to a power of two
  }
  BuildTexture(rendertest::MakePicture(100, 60), GL_LINEAR, GL_LINEAR_MIPMAP_LINEAR, false);
  EXPECT_GT(LevelParameter(0, GL_TEXTURE_WIDTH), 0);
  EXPECT_EQ(GL().glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

// The blocks differ from bottom to top, so a flipped picture would show: the bottom left block is
// (0, 0, 255) and the top left one, block 15, is (43, 85, 166). That is 89 apart in blue, far
// beyond the tolerance of 12.
TEST(LoadTextureFile, EveryFormatPutsTheBottomRowAtTZero) {
  rendertest::HeadlessGL gl;
  testsupport::TempDir dir;
  const PixelBuffer picture = rendertest::MakeBlockPicture(64, 64);
  JpegOptions best;
  // The highest quality keeps the JPEG loss within the tolerance that all three formats share.
  best.quality = 100;
  testsupport::WriteFileBytes(dir.File("p.bmp"), EncodeBmp24(picture));
  testsupport::WriteFileBytes(dir.File("p.tga"), EncodeTga(picture));
  testsupport::WriteFileBytes(dir.File("p.jpg"), EncodeJpeg(picture, best));
  for (const char* name : {"p.bmp", "p.tga", "p.jpg"}) {
    SCOPED_TRACE(name);
    GLuint texture = 0;
    LoadTextureFile(dir.File(name), texture, GL_NEAREST, GL_NEAREST, false);
    ASSERT_NE(texture, 0u);
    EXPECT_LE(rendertest::MaxDifference(ReadBoundTexture(), ToRgba(picture)), 12);
  }
}

TEST(LoadTextureFile, AReaderMessageCreatesNoTexture) {
  GLRecorder recorder;
  testsupport::MessageRecorder messages;
  testsupport::TempDir dir;
  // 18 zero bytes are as long as a TGA header but describe no picture.
  testsupport::WriteFileBytes(dir.File("bad.tga"), std::string(18, '\0'));
  // A value that no call here would hand out, so a write to the variable on the failing path would
  // be noticed.
  GLuint texture = 77;
  LoadTextureFile(dir.File("bad.tga"), texture, GL_LINEAR, GL_LINEAR, false);
  EXPECT_EQ(texture, 77u);
  EXPECT_EQ(recorder.CountOf("glGenTextures"), 0);
  ASSERT_EQ(messages.Shown().size(), 1u);
  EXPECT_EQ(messages.Shown()[0].caption.toStdString(), "TGA File Error");
  EXPECT_EQ(messages.Shown()[0].buttons, platform::MessageButtons::Ok);

  // This file is never written to disk, so the silence holds for an absent file with this
  // extension.
  LoadTextureFile(dir.File("bad.png"), texture, GL_LINEAR, GL_LINEAR, false);
  EXPECT_EQ(messages.Shown().size(), 1u);  // not a kind that is read: silence
  EXPECT_EQ(texture, 77u);
}
