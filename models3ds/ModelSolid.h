#pragma once

#include "models3ds/FusewickVector.h"

#include <vector>

// Whether `triangles` (three corners each, in the order drawn, z up) close solids that stand on
// the plane z = 0, their front faces (counter-clockwise ones, or clockwise ones) all facing
// outwards. Corners closer than a 16 384th of the model's size count as one point. Each edge is
// then met once either way, or lies in the plane z = 0 (the solid's open base); no point lies
// below it, no triangle has two equal corners, and each piece the edges join encloses a positive
// volume. From an eye above the plane and outside such a model, no back face shows through
// front faces that are opaque, so culling them changes nothing but ties at the outline.
bool ClosesOutward(const std::vector<TAffineVector>& triangles, bool counterClockwise);
