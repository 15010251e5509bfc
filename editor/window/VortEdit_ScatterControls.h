#pragma once

// The controls the scatter's popup and the map generator's dialog share: rows of a form that
// follow the window's language, the shares of a scatter (density, items and their weights, safe
// steps), the seed with its "Neu würfeln", and boxes listing the palette's textures.

#include "game/Fairness.h"
#include "game/Scatter.h"
#include "platform/Language.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>

class QComboBox;
class QFormLayout;
class QPushButton;
class QSpinBox;
class QWidget;
class TCaptionTable;
class TVortEditor;

// A row of `form`: its label and the field's tooltip in the window's language.
void AddSpokenRow(QFormLayout& form, TCaptionTable& captions, platform::TText label, QWidget* field,
                  platform::TText hint);

// Whole-number spin boxes for the shares: percents for D and S.
struct TSharesControls {
  QSpinBox* Density = nullptr;
  QSpinBox* Items = nullptr;
  std::array<QSpinBox*, kItemKinds> Weights{};  // bomb, range, speed, skull
  QSpinBox* SafeSteps = nullptr;

  TScatterShares Shares() const;
  // Shows `shares` without calling back.
  void Show(const TScatterShares& shares) const;
};

// Adds the shares' rows to `form`, showing `shares`; `changed` runs after every change the user
// makes.
TSharesControls AddSharesRows(QFormLayout& form, TCaptionTable& captions,
                              const TScatterShares& shares, const std::function<void()>& changed);

struct TSeedControls {
  QSpinBox* Seed = nullptr;      // 0 to kMaxSeed, typed or drawn
  QPushButton* Again = nullptr;  // "Neu würfeln"
};

// Adds the seed's row with its button; `changed` runs after every seed the user types.
TSeedControls AddSeedRow(QFormLayout& form, TCaptionTable& captions, std::uint64_t seed,
                         const std::function<void()>& changed);

// Lists the palette's textures in `box` with their pictures after the items it already holds, and
// chooses `chosen` when it is among them.
void ListPaletteTextures(QComboBox& box, const TVortEditor& editor, const std::string& chosen);
// The name of the texture chosen in a box filled so; empty for an item without one.
std::string ChosenTexture(const QComboBox& box);
