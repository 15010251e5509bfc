#pragma once

// The symmetry modes as the map commands name them.

#include "game/Symmetry.h"

#include <optional>
#include <string>

namespace vorttool {

// For the commands' refusals.
inline constexpr const char* kSymmetryChoices =
    "off, leftright, topbottom, fourway, rot180 or rot90";

// The mode of a name; none for a name no mode has.
std::optional<TSymmetry> SymmetryNamed(const std::string& name);

const char* NameOf(TSymmetry symmetry);

}  // namespace vorttool
