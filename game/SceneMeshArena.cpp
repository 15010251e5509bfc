#include "game/SceneMeshArena.h"

#include "render/GLContext.h"
#include "render/GLLibraries.h"

#include <algorithm>
#include <cstdint>

namespace scene::detail {
namespace {

constexpr std::size_t kFloats = 5;  // s, t, x, y, z
constexpr GLsizei kStride = kFloats * sizeof(GLfloat);

// An offset into the bound buffer, in the pointer argument the array functions take for it.
const GLvoid* BufferOffset(std::size_t bytes) {
  // NOLINTNEXTLINE(performance-no-int-to-ptr): the buffer's offsets travel as pointers.
  return reinterpret_cast<const GLvoid*>(static_cast<std::uintptr_t>(bytes));
}

}  // namespace

void TMeshArena::Reset(std::size_t chunks) {
  mSlots.assign(chunks, TSlot{});
  mVertices.clear();
  mEnd = 0;
  mLive = 0;
  mChanged.clear();
  mReload = true;
}

void TMeshArena::Place(std::size_t chunk, const std::vector<GLfloat>& vertices) {
  const std::size_t count = vertices.size() / kFloats;
  TSlot& slot = mSlots[chunk];
  if (count > slot.capacity) {
    // Room to grow a little, so that the next edit of the chunk stays in place.
    mLive -= slot.capacity;
    slot.capacity = count + (count / 4) + 4;
    slot.first = mEnd;
    mEnd += slot.capacity;
    mLive += slot.capacity;
    mVertices.resize(mEnd * kFloats);
  }
  slot.size = count;
  std::copy(vertices.begin(), vertices.end(),
            mVertices.begin() + static_cast<std::ptrdiff_t>(slot.first * kFloats));
  mChanged.emplace_back(slot.first, count);
  constexpr std::size_t kSmallStore = 4096;
  if (mEnd > kSmallStore && mEnd > 2 * mLive) {
    Pack();
  }
}

void TMeshArena::Pack() {
  std::vector<GLfloat> packed;
  packed.reserve(mLive * kFloats);
  for (TSlot& slot : mSlots) {
    const auto from = mVertices.begin() + static_cast<std::ptrdiff_t>(slot.first * kFloats);
    slot.first = packed.size() / kFloats;
    packed.insert(packed.end(), from, from + static_cast<std::ptrdiff_t>(slot.size * kFloats));
    packed.resize((slot.first + slot.capacity) * kFloats);
  }
  mVertices = std::move(packed);
  mEnd = mVertices.size() / kFloats;
  mChanged.clear();
  mReload = true;
}

void TMeshArena::Upload() {
  const GLApi& gl = GL();
  if (mReload || mEnd > mBufferVertices) {
    // Room for the store to grow before it must be sent again as a whole.
    mBufferVertices = mEnd + (mEnd / 2);
    gl.glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mBufferVertices * kStride), nullptr,
                    GL_STATIC_DRAW);
    if (mEnd > 0) {
      gl.glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(mEnd * kStride),
                         mVertices.data());
    }
    mUploaded += mEnd;
  } else {
    for (const auto& [first, count] : mChanged) {
      if (count > 0) {
        gl.glBufferSubData(GL_ARRAY_BUFFER, static_cast<GLintptr>(first * kStride),
                           static_cast<GLsizeiptr>(count * kStride),
                           mVertices.data() + (first * kFloats));
        mUploaded += count;
      }
    }
  }
  mChanged.clear();
  mReload = false;
}

void TMeshArena::Bind() {
  const GLApi& gl = GL();
  mBuffers = render::GLFeatureAvailable(render::GLFeature::BufferObjects);
  if (!mBuffers) {
    // What the GL side held is sent again when buffers come back.
    mReload = true;
    gl.glTexCoordPointer(2, GL_FLOAT, kStride, mVertices.data());
    gl.glVertexPointer(3, GL_FLOAT, kStride, mVertices.data() + 2);
    return;
  }
  // A buffer belongs to the contexts of one share group; another group needs one of its own
  // (the old one goes with its contexts).
  const std::uint64_t group = render::CurrentGLShareGroup();
  if (mBuffer == 0 || group != mShareGroup) {
    gl.glGenBuffers(1, &mBuffer);
    mShareGroup = group;
    mReload = true;
  }
  gl.glBindBuffer(GL_ARRAY_BUFFER, mBuffer);
  Upload();
  gl.glTexCoordPointer(2, GL_FLOAT, kStride, BufferOffset(0));
  gl.glVertexPointer(3, GL_FLOAT, kStride, BufferOffset(2 * sizeof(GLfloat)));
}

void TMeshArena::DrawRanges(GLenum mode, const std::vector<GLint>& firsts,
                            const std::vector<GLsizei>& counts) {
  if (render::GLFeatureAvailable(render::GLFeature::MultiDrawArrays)) {
    GL().glMultiDrawArrays(mode, firsts.data(), counts.data(), static_cast<GLsizei>(firsts.size()));
  } else {
    for (std::size_t i = 0; i < firsts.size(); ++i) {
      GL().glDrawArrays(mode, firsts[i], counts[i]);
    }
  }
}

void TMeshArena::Pick(std::size_t slot) {
  if (mSlots[slot].size > 0) {
    mPickedFirsts.push_back(First(slot));
    mPickedCounts.push_back(Count(slot));
  }
}

void TMeshArena::DrawPicked(GLenum mode) {
  Bind();
  DrawRanges(mode, mPickedFirsts, mPickedCounts);
  Unbind();
  mPickedFirsts.clear();
  mPickedCounts.clear();
}

void TMeshArena::Unbind() {
  if (mBuffers) {
    GL().glBindBuffer(GL_ARRAY_BUFFER, 0);
  }
}

}  // namespace scene::detail
