#pragma once

// A CPU copy of the GL matrix stack for the pick. Every step is the GL library's own
// single-precision arithmetic in the library's order (Mesa's glTranslatef, glScalef, glRotatef
// about a coordinate axis, glMultMatrixd; GLU's gluPerspective and gluPickMatrix), so that corners
// transformed with it land exactly where the selection pass puts them.

#include "render/OpenGL.h"

#include <array>

class TPickMatrix {
 public:
  using Values = std::array<float, 16>;  // column order, as OpenGL stores it

  // The identity.
  TPickMatrix();

  void Translate(float x, float y, float z);
  void Scale(float x, float y, float z);
  // About one coordinate axis; the renderer turns about no other (a general axis raises
  // std::invalid_argument).
  void Rotate(float degrees, float x, float y, float z);
  // this := this x m, with m given in double precision as glMultMatrixd takes it.
  void MultiplyRight(const std::array<double, 16>& m);
  void Perspective(double fovy, double aspect, double zNear, double zFar);
  // The viewport is (x, y, width, height).
  void PickRegion(double x, double y, double width, double height, const GLint (&viewport)[4]);

  // a x b: what the library multiplies the projection and the model-view into.
  friend TPickMatrix operator*(const TPickMatrix& a, const TPickMatrix& b);

  const Values& Get() const { return mValues; }

 private:
  void MultiplyRight(const Values& m);

  Values mValues;
};
