#pragma once

// The scatter: bombable blocks with items over the free floor, inside the selection or else the
// playfield, under the symmetry (game/Scatter.h has the rule). A click of its tool scatters once;
// the window's popup sets the choices and scatters again with a new seed.

#include "editor/tools/Tool.h"
#include "game/Scatter.h"
#include "platform/Language.h"

#include <optional>
#include <string>

struct TToolState;

inline constexpr char kScatterToolId[] = "ToolScatter";

// Why the shares cannot scatter (items asked for, but no weight above 0); none when they can.
std::optional<platform::TText> ScatterProblem(const TScatterShares& shares);

// The rule's settings for the user's choices; the texture is the palette's when the choices name
// none.
TScatterSettings ScatterSettingsOf(const TToolState& state, const std::string& paletteTexture);

enum class TScatterRun {
  New,    // one more step
  Again,  // in the place of the last scatter while that is still the map's latest change
};

// One scatter with the user's choices, as a step of the document; its plan. Nothing without a
// texture or with a problem.
TScatterPlan RunScatter(TToolContext& context, TScatterRun run);
