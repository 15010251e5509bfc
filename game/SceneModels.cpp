/*
 * Draws a model's meshes from its shared vertex and index arrays, out of buffer objects where the
 * driver has them and straight from client memory otherwise. Draw asks Bind first, and the answer
 * decides whether the array pointers are memory addresses or offsets. Bind looks for the buffer
 * pair that belongs to the arrays and the current share group, and fills a new pair when there is
 * none. Before it adds one, DropUnused discards the entries whose arrays nothing else holds any
 * more.
 */
#include "game/SceneModels.h"

#include "models3ds/FusewickLoad3DS.h"
#include "render/GLContext.h"
#include "render/GLLibraries.h"

#include <algorithm>

namespace scene::detail {
namespace {

constexpr GLsizei kStride = TModelArrays::kFloats * sizeof(GLfloat);

// An offset into a bound buffer, or into the client-side data at `base`.
template <typename T>
const GLvoid* At(const T* base, std::size_t elements) {
  // NOLINTNEXTLINE(performance-no-int-to-ptr): a buffer's offsets travel as pointers.
  return reinterpret_cast<const GLvoid*>(reinterpret_cast<std::uintptr_t>(base) +
                                         elements * sizeof(T));
}

}  // namespace

void TModelBuffers::Draw(const TModel3DS& model, bool cullBack) {
  const GLApi& gl = GL();
  const TModelArrays& arrays = *model.Arrays;
  const bool buffers = Bind(model.Arrays);
  // A null base turns At into a plain byte offset, which GL counts from the start of the bound
  // buffer: element 12 of a GLfloat array becomes 48.
  const GLfloat* vertices = buffers ? nullptr : arrays.Vertices.data();
  const GLuint* indices = buffers ? nullptr : arrays.Indices.data();
  gl.glPushMatrix();
  GLMatrixSteps matrix;
  OrientModel(matrix);
  gl.glEnableClientState(GL_VERTEX_ARRAY);
  for (const TModelArrays::TMesh& mesh : arrays.Meshes) {
    gl.glFrontFace(mesh.CounterClockwise ? GL_CCW : GL_CW);
    // The pointers start at the mesh's own first vertex, so the indices of its groups count from
    // there and not from the start of the array.
    const std::size_t first = mesh.FirstVertex * TModelArrays::kFloats;
    gl.glVertexPointer(3, GL_FLOAT, kStride, At(vertices, first + 2));
    if (mesh.TexCoords) {
      gl.glTexCoordPointer(2, GL_FLOAT, kStride, At(vertices, first));
      gl.glEnableClientState(GL_TEXTURE_COORD_ARRAY);
    } else {
      gl.glDisableClientState(GL_TEXTURE_COORD_ARRAY);
    }
    // Enabled anew for each mesh, so that culling does not depend on the state EndModelMesh leaves
    // behind.
    if (cullBack) {
      gl.glEnable(GL_CULL_FACE);
    }
    for (const TModelArrays::TGroup& group : mesh.Groups) {
      ApplyModelMaterial(group.Material);
      gl.glDrawElements(GL_TRIANGLES, group.IndexCount, GL_UNSIGNED_INT,
                        At(indices, group.FirstIndex));
    }
    EndModelMesh();
  }
  gl.glEnableClientState(GL_TEXTURE_COORD_ARRAY);
  gl.glEnable(GL_TEXTURE_2D);
  gl.glPopMatrix();
  // With a buffer still bound, a later draw from client memory would have its addresses taken as
  // offsets into it.
  if (buffers) {
    gl.glBindBuffer(GL_ARRAY_BUFFER, 0);
    gl.glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
  }
}

bool TModelBuffers::Bind(const std::shared_ptr<const TModelArrays>& arrays) {
  if (!render::GLFeatureAvailable(render::GLFeature::BufferObjects)) {
    return false;
  }
  const GLApi& gl = GL();
  const std::uint64_t group = render::CurrentGLShareGroup();
  auto entry = std::find_if(mEntries.begin(), mEntries.end(), [&](const TEntry& e) {
    return e.arrays == arrays && e.shareGroup == group;
  });
  if (entry == mEntries.end()) {
    // Dropped before the new entry is added, because erasing moves entries and would break the
    // reference `added`.
    DropUnused();
    TEntry& added = mEntries.emplace_back();
    added.arrays = arrays;
    added.shareGroup = group;
    gl.glGenBuffers(1, &added.vertices);
    gl.glGenBuffers(1, &added.indices);
    gl.glBindBuffer(GL_ARRAY_BUFFER, added.vertices);
    gl.glBufferData(GL_ARRAY_BUFFER,
                    static_cast<GLsizeiptr>(arrays->Vertices.size() * sizeof(GLfloat)),
                    arrays->Vertices.data(), GL_STATIC_DRAW);
    gl.glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, added.indices);
    gl.glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                    static_cast<GLsizeiptr>(arrays->Indices.size() * sizeof(GLuint)),
                    arrays->Indices.data(), GL_STATIC_DRAW);
    return true;
  }
  gl.glBindBuffer(GL_ARRAY_BUFFER, entry->vertices);
  gl.glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, entry->indices);
  return true;
}

void TModelBuffers::DropUnused() {
  // A model loaded again holds new arrays; the old ones' buffers go where this group owns them
  // (another group's go with its contexts).
  const std::uint64_t group = render::CurrentGLShareGroup();
  std::erase_if(mEntries, [&](TEntry& entry) {
    // A count of one means that this entry is the last holder of the arrays.
    if (entry.arrays.use_count() > 1) {
      return false;
    }
    // Buffer names mean something only within their share group; deleting another group's name
    // here could hit an unrelated buffer.
    if (entry.shareGroup == group) {
      GL().glDeleteBuffers(1, &entry.vertices);
      GL().glDeleteBuffers(1, &entry.indices);
    }
    return true;
  });
}

}  // namespace scene::detail
