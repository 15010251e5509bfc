#pragma once

// The arguments of vorttool map generate, read into the generator's settings.

#include "game/GenerateMap.h"

#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace vorttool {

struct GenerateRun {
  std::string out;
  TGenerateSettings settings;
  bool symmetryGiven = false;
  bool seedGiven = false;
  std::string assets;  // empty: the game's folders
};

// What is wrong with the arguments: a text for the user, or only the usage line when empty.
struct GenerateRefusal {
  std::string message;
};

// OUT.vmp --size N and the options, each at most a value of its own range; the symmetry is not
// yet held against the players (SymmetryRefusal does that).
std::variant<GenerateRun, GenerateRefusal> ParseGenerateArguments(
    const std::vector<std::string>& args);

// Why the run's symmetry cannot give its players the same chances; none when it can. Without a
// --symmetry the run takes the players' first one.
std::optional<std::string> SymmetryRefusal(GenerateRun& run);

}  // namespace vorttool
