#pragma once

#include "tools/assetgen/Image.h"

#include <functional>
#include <vector>

namespace assetgen {

struct Vec2 {
  float x = 0.0f;
  float y = 0.0f;
};

// A 2D shape given by its signed distance (negative inside). Coordinates are fractions of the
// picture's width and height, y pointing down, so drawings keep their look at any size.
struct Shape {
  std::function<float(float x, float y)> distance;
  float minX = 0.0f;
  float minY = 0.0f;
  float maxX = 1.0f;
  float maxY = 1.0f;
};

Shape Circle(Vec2 centre, float radius);
Shape Ellipse(Vec2 c, float rx, float ry);
Shape RoundRect(float x0, float y0, float x1, float y1, float radius);
Shape Segment(Vec2 a, Vec2 b, float width);
Shape Polyline(std::vector<Vec2> points, float width);
Shape Polygon(std::vector<Vec2> points);
// Points along an arc; angles in degrees, 0 to the right, 90 downwards (y points down).
std::vector<Vec2> ArcPoints(Vec2 centre, float radius, float fromDeg, float toDeg, int steps);
Shape Union(Shape a, Shape b);
Shape Subtract(Shape from, Shape cut);
Shape Grown(Shape shape, float by);  // the outline widened by `by` (shrunk when negative)

// Draws anti-aliased shapes over an image. With wrap on, what crosses an edge comes back on the
// opposite side, for tiling textures.
class Canvas {
 public:
  explicit Canvas(Image& image, bool wrap = false) : mImage(image), mWrap(wrap) {}

  void Fill(const Shape& shape, const Color& color);
  // Colour taken per pixel, from the pixel centre in fractions.
  void Fill(const Shape& shape, const std::function<Color(float x, float y)>& color);

 private:
  Image& mImage;
  bool mWrap;
};

}  // namespace assetgen
