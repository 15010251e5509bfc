// The OpenGL half of a model build: display-list compilation, loading and drawing by name.
#include "models3ds/File3DS.h"
#include "models3ds/FusewickLoad3DS.h"
#include "models3ds/ModelSolid.h"
#include "platform/Directory.h"
#include "render/FusewickTextureManager.h"
#include "render/OpenGL.h"

#include <algorithm>

namespace {

// The registry binds a registered name and switches texturing and the alpha test on, or
// switches texturing off for an unknown name; without a registry every name is unknown.
void BindModelTexture(const std::string& name) {
  if (render::TextureManager) {
    render::TextureManager->BindTexture(name);
  } else {
    GL().glDisable(GL_TEXTURE_2D);
  }
}

// Draws a shadow as plain black blended over what is already there. With the alpha of 0.4 that
// LoadModel passes, 60 percent of the colour beneath remains. Lighting goes off so that the
// current colour, not a lit material, decides the result.
void ApplyShadowMaterial(float shadowAlpha) {
  GL().glDisable(GL_TEXTURE_2D);
  GL().glDisable(GL_LIGHTING);
  GL().glColor4f(0.0f, 0.0f, 0.0f, shadowAlpha);
  GL().glEnable(GL_BLEND);
  GL().glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
}

void ApplyColourMaterial(const TMaterial& material) {
  const auto& d = material.Diffuse;
  const auto& a = material.Ambient;
  // A textured group drawn earlier may have left the alpha test and texturing on through
  // BindModelTexture, and both would change this untextured surface.
  GL().glDisable(GL_ALPHA_TEST);
  GL().glDisable(GL_TEXTURE_2D);
  GL().glColor3f(d[0], d[1], d[2]);
  GL().glMaterialfv(GL_FRONT, GL_AMBIENT_AND_DIFFUSE, d.data());
  if (a[3] < 1.0f) {
    // The alpha holds the transparency, so the source is weighted by one minus it.
    GL().glEnable(GL_BLEND);
    GL().glBlendFunc(GL_ONE_MINUS_SRC_ALPHA, GL_SRC_ALPHA);
    GL().glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    // Replaces the diffuse colour as the current colour. Without lighting, an alpha of 0.25
    // weights it by 0.75 and the background by 0.25.
    GL().glColor4f(a[0], a[1], a[2], a[3]);
  }
}

void CompileMeshList(TMeshObject& object, int release, bool shadow, float shadowAlpha) {
  object.DisplayList = GL().glGenLists(1);
  GL().glNewList(object.DisplayList, GL_COMPILE);
  GL().glFrontFace(release == 3 ? GL_CCW : GL_CW);
  // Client state acts at once; the draw calls below copy the array data into the list.
  GL().glVertexPointer(3, GL_FLOAT, 0, object.Vertices.data());
  // A list cannot hold client state, so these arrays are set up for the compilation only and
  // switched off again at the end.
  GL().glEnableClientState(GL_VERTEX_ARRAY);
  GL().glNormalPointer(GL_FLOAT, 0, object.Normals.data());
  GL().glEnableClientState(GL_NORMAL_ARRAY);
  if (!object.TexCoords.empty()) {
    GL().glTexCoordPointer(2, GL_FLOAT, 0, object.TexCoords.data());
    GL().glEnableClientState(GL_TEXTURE_COORD_ARRAY);
  } else {
    // Coordinates left enabled by earlier drawing would make the draw calls read through a pointer
    // that does not belong to this mesh.
    GL().glDisableClientState(GL_TEXTURE_COORD_ARRAY);
  }
  for (const TFaceGroup& group : object.FaceGroups) {
    const TMaterial& material = MaterialTable.Material(group.MaterialIndex);
    if (shadow) {
      ApplyShadowMaterial(shadowAlpha);
    } else {
      ApplyModelMaterial(material);
    }
    // OpenGL does not check the indices: each must be below the size of Vertices, and Indices must
    // hold at least IndexCount of them.
    GL().glDrawElements(GL_TRIANGLES, group.IndexCount, GL_UNSIGNED_INT, group.Indices.data());
  }
  GL().glDisableClientState(GL_VERTEX_ARRAY);
  GL().glDisableClientState(GL_NORMAL_ARRAY);
  GL().glDisableClientState(GL_TEXTURE_COORD_ARRAY);
  // Recorded into the list, so that blending and colour set for the last group do not carry over
  // into the next mesh when the lists are replayed.
  EndModelMesh();
  GL().glEndList();
}

// An alpha of 0 gives the source a blend weight of 1 in ApplyColourMaterial, so it covers as fully
// as an alpha of 1; only values strictly between let the background through. Textured materials
// never get that blending.
bool IsTranslucent(const TMaterial& material) {
  const float alpha = material.Ambient[3];
  return material.TextureName.empty() && alpha > 0.0f && alpha < 1.0f;
}

// A shown mesh as the model's arrays hold it.
void AddArrays(const TMeshObject& object, int release, TModelArrays& arrays) {
  TModelArrays::TMesh& mesh = arrays.Meshes.emplace_back();
  mesh.CounterClockwise = release == 3;
  mesh.TexCoords = !object.TexCoords.empty();
  // Taken before the loop appends, so it counts just the vertices of the earlier meshes.
  mesh.FirstVertex = arrays.Vertices.size() / TModelArrays::kFloats;
  for (size_t i = 0; i < object.Vertices.size(); ++i) {
    const TTexPoint st = mesh.TexCoords ? object.TexCoords[i] : TTexPoint{};
    const TAffineVector& corner = object.Vertices[i];
    arrays.Vertices.insert(arrays.Vertices.end(), {st[0], st[1], corner[0], corner[1], corner[2]});
  }
  for (const TFaceGroup& group : object.FaceGroups) {
    // The start is the size of Indices before this group's are added: into empty arrays, groups of
    // 6 and 9 indices start at 0 and 6. The indices stay relative to the mesh, so FirstVertex has
    // to be added when drawing.
    mesh.Groups.push_back(
        {MaterialTable.Material(group.MaterialIndex), arrays.Indices.size(), group.IndexCount});
    arrays.Indices.insert(arrays.Indices.end(), group.Indices.begin(),
                          group.Indices.begin() + group.IndexCount);
  }
}

// What a shown mesh adds to its model: its triangles, its materials' translucency, and that the
// model's list calls a mesh list.
void Describe(const TMeshObject& object, TModel3DS& model) {
  model.DrawsMeshes = true;
  for (const TFaceGroup& group : object.FaceGroups) {
    model.Translucent =
        model.Translucent || IsTranslucent(MaterialTable.Material(group.MaterialIndex));
    for (const uint32_t index : group.Indices) {
      model.Triangles.push_back(object.Vertices[index]);
    }
  }
}

void SetBounds(TModel3DS& model) {
  if (model.Triangles.empty()) {
    return;
  }
  // Starting from a real corner, not from zero, keeps the box from stretching to the origin when
  // the model lies away from it.
  model.Low = model.Triangles.front();
  model.High = model.Triangles.front();
  for (const TAffineVector& corner : model.Triangles) {
    for (size_t i = 0; i < 3; ++i) {
      model.Low[i] = std::min(model.Low[i], corner[i]);
      model.High[i] = std::max(model.High[i], corner[i]);
    }
  }
}

std::string FileNamePart(const std::string& path) {
  const size_t slash = path.find_last_of("/\\");
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

void ApplyModelMaterial(const TMaterial& material) {
  if (!material.TextureName.empty()) {
    BindModelTexture(material.TextureName);
  } else {
    ApplyColourMaterial(material);
  }
}

void EndModelMesh() {
  GL().glDisable(GL_CULL_FACE);
  GL().glDisable(GL_BLEND);
  GL().glColor3f(1.0f, 1.0f, 1.0f);
}

uint32_t BuildModelLists(TFile3DS& Reader, bool Shadow, float ShadowAlpha, TModel3DS* model) {
  if (Reader.Objects().MeshCount() < 1) {
    return 0;
  }
  const GLuint modelList = GL().glGenLists(1);
  TModelMeshes build = BuildModelMeshes(Reader);
  // The mesh lists are compiled before the model's list is opened, because OpenGL does not allow
  // one glNewList inside another.
  for (const auto& object : build.MeshList) {
    CompileMeshList(*object, build.Release, Shadow, ShadowAlpha);
  }
  GL().glNewList(modelList, GL_COMPILE);
  GLMatrixSteps matrix;
  OrientModel(matrix);
  auto arrays = std::make_shared<TModelArrays>();
  for (const auto& object : build.MeshList) {
    // A hidden mesh has a list of its own, but nothing calls it, and its triangles count neither
    // for the bounds nor for Closed.
    if (object->Visible) {
      GL().glCallList(object->DisplayList);
      if (model != nullptr) {
        Describe(*object, *model);
        AddArrays(*object, build.Release, *arrays);
      }
    }
  }
  GL().glEnable(GL_TEXTURE_2D);
  GL().glEndList();
  if (model != nullptr) {
    // The winding must match the glFrontFace choice in CompileMeshList, and the test needs the
    // triangles of all visible meshes together.
    model->Closed = ClosesOutward(model->Triangles, build.Release == 3);
    model->Arrays = std::move(arrays);
  }
  return modelList;
}

void LoadModel(TModel3DS& Model, const std::string& FileName, std::string_view Name) {
  if (!platform::FileExists(FileName)) {
    return;
  }
  // Built in a local, so that an exception from the reader or the first build leaves the caller's
  // Model and ModelNames as they were.
  TModel3DS built;
  {
    TFile3DS reader(FileName);
    built.DisplayList = BuildModelLists(reader, false, 1.0f, &built);
  }
  SetBounds(built);
  built.Name = Name.empty() ? FileNamePart(FileName) : std::string(Name);
  Model = std::move(built);
  ModelNames.push_back(Model.Name);
  // A fresh reader: the first build rewrote the face corners of the mesh records.
  TFile3DS reader(FileName);
  // No model is passed, since the first build has already gathered the triangles and arrays.
  Model.ShadowList = BuildModelLists(reader, true, 0.4f);
}

void DrawModel(std::string_view Name, bool Shadow) {
  const int index = FindModel(Name);
  if (index < 0) {
    return;
  }
  const TModel3DS& model = Models[static_cast<size_t>(index)];
  // Keeps any transform recorded in the list from carrying over to what is drawn next.
  GL().glPushMatrix();
  GL().glCallList(Shadow ? model.ShadowList : model.DisplayList);
  GL().glPopMatrix();
}
