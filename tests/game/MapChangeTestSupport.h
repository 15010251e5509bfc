#pragma once

// Shared by the tests of map comparison, merge and their texts.

#include "game/Symmetry.h"

#include <ostream>

// Failures name cells as "x,z".
inline void PrintTo(const TCellPos& at, std::ostream* out) { *out << at.X << "," << at.Z; }
