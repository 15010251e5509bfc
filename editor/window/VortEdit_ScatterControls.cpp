/*
 * Builds the form rows for a scatter's settings and translates between their whole-number boxes
 * and the values the game code takes. The Add functions create the boxes, label them through
 * AddSpokenRow and return plain structs of pointers; the widgets themselves belong to their Qt
 * parents. A user's change runs the caller's callback, which reads the boxes back with Shares and
 * ChosenTexture. Filling boxes from code, as Show and ListPaletteTextures do, blocks the signals
 * so that the callback stays quiet.
 */
#include "editor/window/VortEdit_ScatterControls.h"

#include "editor/window/VortEdit_1.h"
#include "editor/window/VortEdit_Captions.h"
#include "game/SeededRandom.h"
#include "platform/EventGuard.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>

#include <cmath>
#include <limits>

using platform::TLanguage;
using platform::TText;

namespace {

constexpr int kMaxWeight = 999;
constexpr int kMaxSafeSteps = 99;

// The range comes before the value, since a spin box clamps a value to the range it has at that
// moment.
QSpinBox* MakeSpinBox(QWidget* parent, const char* name, int maximum, int value,
                      const std::function<void()>& changed) {
  auto* box = new QSpinBox(parent);
  box->setObjectName(QString::fromUtf8(name));
  box->setRange(0, maximum);
  box->setValue(value);
  // Connected after setValue, so the starting value does not count as a change. The callback is
  // copied into the connection and may outlive the caller's own.
  QObject::connect(box, &QSpinBox::valueChanged, box, [changed] { platform::RunGuarded(changed); });
  return box;
}

// Rounds rather than truncates: 0.29 * 100 falls just below 29 in floating point, and a plain cast
// would show 28. Shares finer than a percent are lost: 0.125 shows as 13 and reads back as 0.13.
QSpinBox* MakePercentBox(QWidget* parent, const char* name, double share,
                         const std::function<void()>& changed) {
  QSpinBox* box =
      MakeSpinBox(parent, name, 100, static_cast<int>(std::lround(share * 100)), changed);
  box->setSuffix(QStringLiteral(" %"));
  return box;
}

double ShareOf(const QSpinBox& box) { return box.value() / 100.0; }

}  // namespace

// The form must already sit in a widget, as its parentWidget becomes the label's parent and is
// null before that. The texts are set only in the callback, which keeps its own copies of both.
void AddSpokenRow(QFormLayout& form, TCaptionTable& captions, TText label, QWidget* field,
                  TText hint) {
  auto* name = new QLabel(form.parentWidget());
  name->setBuddy(field);
  form.addRow(name, field);
  captions.Follow(name, [name, field, label, hint](TLanguage language) {
    name->setText(label.In(language));
    field->setToolTip(hint.In(language));
  });
}

TScatterShares TSharesControls::Shares() const {
  TScatterShares shares;
  shares.Density = ShareOf(*Density);
  shares.Items = ShareOf(*Items);
  for (std::size_t kind = 0; kind < Weights.size(); ++kind) {
    // The boxes start at 0, so the cast to unsigned never meets a negative number.
    shares.ItemWeights[kind] = static_cast<std::uint32_t>(Weights[kind]->value());
  }
  shares.SafeSteps = SafeSteps->value();
  return shares;
}

void TSharesControls::Show(const TScatterShares& shares) const {
  const auto show = [](QSpinBox* box, int value) {
    // Each box would otherwise report its change while the later ones still hold old values, and
    // the callback would read a mixture. Values beyond a box's range are clamped: a weight of 1200
    // shows as 999.
    const QSignalBlocker quiet(box);
    box->setValue(value);
  };
  show(Density, static_cast<int>(std::lround(shares.Density * 100)));
  show(Items, static_cast<int>(std::lround(shares.Items * 100)));
  for (std::size_t kind = 0; kind < Weights.size(); ++kind) {
    show(Weights[kind], static_cast<int>(shares.ItemWeights[kind]));
  }
  show(SafeSteps, shares.SafeSteps);
}

TSharesControls AddSharesRows(QFormLayout& form, TCaptionTable& captions,
                              const TScatterShares& shares, const std::function<void()>& changed) {
  QWidget* parent = form.parentWidget();
  TSharesControls controls;
  controls.Density = MakePercentBox(parent, "Density", shares.Density, changed);
  AddSpokenRow(form, captions, {"Dichte", "Density"}, controls.Density,
               {"Anteil der freien Bodenfelder, die sprengbare Blöcke werden",
                "share of the free floor cells that become explodable blocks"});
  controls.Items = MakePercentBox(parent, "ItemShare", shares.Items, changed);
  AddSpokenRow(form, captions, {"Extras", "Items"}, controls.Items,
               {"Anteil der neuen Blöcke mit einem Extra darunter",
                "share of the new blocks with an item under them"});
  // Both tables run in the order of ItemWeights and are indexed by the same kind; a larger
  // kItemKinds needs more entries in each, or the loop reads past their ends.
  static constexpr TText kWeightNames[] = {{"Gewicht Bombe", "Bomb weight"},
                                           {"Gewicht Reichweite", "Range weight"},
                                           {"Gewicht Tempo", "Speed weight"},
                                           {"Gewicht Totenkopf", "Skull weight"}};
  static constexpr const char* kWeightBoxes[] = {"BombWeight", "RangeWeight", "SpeedWeight",
                                                 "SkullWeight"};
  for (std::size_t kind = 0; kind < controls.Weights.size(); ++kind) {
    controls.Weights[kind] = MakeSpinBox(parent, kWeightBoxes[kind], kMaxWeight,
                                         static_cast<int>(shares.ItemWeights[kind]), changed);
    AddSpokenRow(form, captions, kWeightNames[kind], controls.Weights[kind],
                 {"die Extras teilen sich im Verhältnis der vier Gewichte auf",
                  "the items split in the ratio of the four weights"});
  }
  controls.SafeSteps = MakeSpinBox(parent, "SafeSteps", kMaxSafeSteps, shares.SafeSteps, changed);
  AddSpokenRow(form, captions, {"Sichere Schritte", "Safe steps"}, controls.SafeSteps,
               {"die Felder so viele Schritte um jeden Startpunkt bleiben frei",
                "the cells within this many steps of a start point stay free"});
  return controls;
}

// Only the box is connected to `changed`. The button's click is left to the caller, who has to
// draw the seed.
TSeedControls AddSeedRow(QFormLayout& form, TCaptionTable& captions, std::uint64_t seed,
                         const std::function<void()>& changed) {
  // Seeds are 64 bits wide but pass through an int here; a larger kMaxSeed would be cut by the
  // casts below.
  static_assert(kMaxSeed == std::numeric_limits<int>::max(), "a spin box holds every seed");
  // Box and button share one widget, because a form row takes a single field.
  auto* row = new QWidget(form.parentWidget());
  auto* layout = new QHBoxLayout(row);
  layout->setContentsMargins(0, 0, 0, 0);
  TSeedControls controls;
  controls.Seed =
      MakeSpinBox(row, "Seed", static_cast<int>(kMaxSeed), static_cast<int>(seed), changed);
  controls.Again = new QPushButton(row);
  controls.Again->setObjectName(QStringLiteral("AgainButton"));
  // In a dialog, push buttons are automatic defaults, and Enter in a field could then press this
  // one and replace the seed.
  controls.Again->setAutoDefault(false);
  layout->addWidget(controls.Seed, 1);
  layout->addWidget(controls.Again);
  AddSpokenRow(
      form, captions, {"Startwert", "Seed"}, row,
      {"derselbe Startwert gibt dasselbe Ergebnis", "the same seed gives the same result"});
  // A copy of the pointer for the callback: `controls` is a local and is gone once the function
  // returns.
  QPushButton* again = controls.Again;
  captions.Follow(again, [again](TLanguage language) {
    again->setText(TText{"Neu würfeln", "Roll again"}.In(language));
    again->setToolTip(TText{"zieht einen neuen Startwert", "draws a new seed"}.In(language));
  });
  return controls;
}

void ListPaletteTextures(QComboBox& box, const TVortEditor& editor, const std::string& chosen) {
  // The first item added to an empty box, and the choice below, change the current index.
  const QSignalBlocker quiet(&box);
  for (int row = 0; row < editor.TextureListView->count(); ++row) {
    const QListWidgetItem* item = editor.TextureListView->item(row);
    const std::string name = editor.TextureCaption(row);
    box.addItem(item->icon(), item->text(), QByteArray::fromStdString(name));
    // The index counts the items already there: behind one earlier item, the first texture is
    // number 1. Should a name occur twice, the later row wins.
    if (name == chosen) {
      box.setCurrentIndex(box.count() - 1);
    }
  }
}

std::string ChosenTexture(const QComboBox& box) {
  // An item added without data has an invalid variant, as has a box with no current item; both end
  // as an empty string.
  return box.currentData().toByteArray().toStdString();
}
