#pragma once

// The chunks' static vertices in one store, so that one draw can take ranges of many chunks:
// a buffer object on the GL side where the driver has them, uploaded only where a chunk changed,
// or the client-side arrays where not. Each chunk has a slot; a chunk that grows beyond it gets
// a new one at the end, and the store is packed again when half of it lies unused.

#include "render/OpenGL.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace scene::detail {

class TMeshArena {
 public:
  // Empties the store for `chunks` slots.
  void Reset(std::size_t chunks);
  // Puts a chunk's vertices (s, t, x, y, z each) into its slot.
  void Place(std::size_t chunk, const std::vector<GLfloat>& vertices);
  // The first vertex of the chunk's slot.
  GLint First(std::size_t chunk) const { return static_cast<GLint>(mSlots[chunk].first); }
  GLsizei Count(std::size_t chunk) const { return static_cast<GLsizei>(mSlots[chunk].size); }

  // Sets the store as the texture coordinate and vertex arrays, after uploading what changed;
  // Unbind goes back to arrays on the client side.
  void Bind();
  void Unbind();
  // Draws ranges of the bound store, in one draw where the driver can.
  static void DrawRanges(GLenum mode, const std::vector<GLint>& firsts,
                         const std::vector<GLsizei>& counts);

  // Slots gathered for one draw of the whole store: Pick adds a slot (an empty one adds nothing),
  // DrawPicked binds the store, draws them, unbinds it and starts the gathering again.
  void Pick(std::size_t slot);
  bool Picked() const { return !mPickedFirsts.empty(); }
  void DrawPicked(GLenum mode);

  // Vertices sent to the GL side so far, for the tests of what an edit costs.
  std::size_t UploadedVertices() const { return mUploaded; }

 private:
  struct TSlot {
    std::size_t first = 0;  // in vertices
    std::size_t size = 0;
    std::size_t capacity = 0;
  };
  void Pack();
  void Upload();

  std::vector<TSlot> mSlots;
  std::vector<GLfloat> mVertices;  // every slot; what the GL side holds once uploaded
  std::size_t mEnd = 0;            // vertices up to the end of the last slot
  std::size_t mLive = 0;           // vertices of the slots' capacities
  std::vector<std::pair<std::size_t, std::size_t>> mChanged;  // vertex ranges not uploaded
  bool mReload = true;                                        // the whole store is to be uploaded
  bool mBuffers = false;
  GLuint mBuffer = 0;
  std::uint64_t mShareGroup = 0;
  std::size_t mBufferVertices = 0;
  std::size_t mUploaded = 0;
  std::vector<GLint> mPickedFirsts;
  std::vector<GLsizei> mPickedCounts;
};

}  // namespace scene::detail
