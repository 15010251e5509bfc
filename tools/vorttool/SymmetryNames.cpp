/*
 * Translates between symmetry modes and the words the map commands use for them, in both
 * directions, by scanning one constant table.
 */
#include "tools/vorttool/SymmetryNames.h"

namespace vorttool {
namespace {

struct SymmetryName {
  const char* name;
  TSymmetry symmetry;
};

constexpr SymmetryName kSymmetryNames[] = {{"off", TSymmetry::Off},
                                           {"leftright", TSymmetry::MirrorLeftRight},
                                           {"topbottom", TSymmetry::MirrorTopBottom},
                                           {"fourway", TSymmetry::FourWay},
                                           {"rot180", TSymmetry::Rotate180},
                                           {"rot90", TSymmetry::Rotate90}};

}  // namespace

// The match is exact and case-sensitive: "rot90" gives Rotate90, while "Rot90" or an empty name
// gives none.
std::optional<TSymmetry> SymmetryNamed(const std::string& name) {
  for (const SymmetryName& known : kSymmetryNames) {
    if (name == known.name) {
      return known.symmetry;
    }
  }
  return std::nullopt;
}

const char* NameOf(TSymmetry symmetry) {
  for (const SymmetryName& known : kSymmetryNames) {
    if (symmetry == known.symmetry) {
      return known.name;
    }
  }
  // A mode without a table row also comes out as "off", so a new mode needs its row.
  return "off";
}

}  // namespace vorttool
