#pragma once

// Objects drawn from their model's arrays (TModelArrays) in buffer objects, with the very calls
// of the model's display list: llvmpipe replays a list's draws slower than the same draws from
// buffers (bench_scene). Without buffer objects the arrays are drawn from the client side.

#include "render/OpenGL.h"

#include <cstdint>
#include <memory>
#include <vector>

struct TModel3DS;
struct TModelArrays;

namespace scene::detail {

class TModelBuffers {
 public:
  // Draws `model` at the current transformation as DrawModel draws it without its shadow, the
  // vertex and texture coordinate arrays left enabled and no buffer bound; with `cullBack` every
  // mesh's back faces culled, not only the first one's.
  void Draw(const TModel3DS& model, bool cullBack);

 private:
  struct TEntry {
    std::shared_ptr<const TModelArrays> arrays;  // held, so that no other model takes its place
    std::uint64_t shareGroup = 0;
    GLuint vertices = 0;
    GLuint indices = 0;
  };
  // Binds the model's buffers, made and filled first where this share group has none; false
  // without buffer objects.
  bool Bind(const std::shared_ptr<const TModelArrays>& arrays);
  void DropUnused();

  std::vector<TEntry> mEntries;
};

}  // namespace scene::detail
