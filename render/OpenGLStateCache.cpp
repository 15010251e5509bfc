/*
 * Compares every request with the remembered value and calls GL only when they differ. An empty
 * optional differs from any value, so the first request of a kind is sent, even one to switch
 * something off. Values are stored after the GL calls they describe.
 */
#include "render/OpenGLStateCache.h"

namespace render {

void GLStateCache::Texture(std::optional<GLuint> texture) {
  const GLApi& gl = GL();
  if (!texture) {
    if (mTextured != false) {
      gl.glDisable(GL_TEXTURE_2D);
      mTextured = false;
    }
    return;
  }
  // The binding outlives switching texturing off: texture 5, none, then 5 again sends just
  // glEnable the last time.
  if (mBound != *texture) {
    gl.glBindTexture(GL_TEXTURE_2D, *texture);
    mBound = *texture;
  }
  if (mTextured != true) {
    gl.glEnable(GL_TEXTURE_2D);
    mTextured = true;
  }
}

void GLStateCache::AlphaTest(bool on) {
  if (mAlphaTest == on) {
    return;
  }
  const GLApi& gl = GL();
  if (on) {
    gl.glEnable(GL_ALPHA_TEST);
    gl.glAlphaFunc(GL_GREATER, 0.1f);
  } else {
    gl.glDisable(GL_ALPHA_TEST);
  }
  mAlphaTest = on;
}

void GLStateCache::Colour(const std::array<GLfloat, 4>& rgba) {
  if (mColour != rgba) {
    GL().glColor4f(rgba[0], rgba[1], rgba[2], rgba[3]);
    mColour = rgba;
  }
}

void GLStateCache::Blend(BlendMode mode) {
  if (mBlend == mode) {
    return;
  }
  const GLApi& gl = GL();
  if (mode == BlendMode::Off) {
    gl.glDisable(GL_BLEND);
  } else {
    gl.glEnable(GL_BLEND);
    if (mode == BlendMode::Alpha) {
      gl.glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    } else {
      // Source colour squared plus what is there: 0.5 over 0.25 gives 0.5, and black adds nothing.
      gl.glBlendFunc(GL_SRC_COLOR, GL_ONE);
    }
  }
  mBlend = mode;
}

void GLStateCache::DepthFunc(GLenum function) {
  if (mDepthFunc != function) {
    GL().glDepthFunc(function);
    mDepthFunc = function;
  }
}

void GLStateCache::DepthMask(bool write) {
  if (mDepthMask != write) {
    GL().glDepthMask(write ? GL_TRUE : GL_FALSE);
    mDepthMask = write;
  }
}

void GLStateCache::CullBackFaces(bool on) {
  if (mCullBack == on) {
    return;
  }
  const GLApi& gl = GL();
  if (on) {
    // A model's list leaves its own front face behind.
    gl.glFrontFace(GL_CCW);
    gl.glCullFace(GL_BACK);
    gl.glEnable(GL_CULL_FACE);
  } else {
    gl.glDisable(GL_CULL_FACE);
  }
  mCullBack = on;
}

// Sends nothing to GL; it only empties the fields.
void GLStateCache::Forget() { *this = GLStateCache(); }

}  // namespace render
