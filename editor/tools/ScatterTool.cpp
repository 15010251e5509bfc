// The scatter tool: a click fills the selection, or the playfield when nothing is selected, with
// bombable blocks and items by the user's choices.

#include "editor/tools/ScatterTool.h"

#include "editor/document/MapDocument.h"
#include "editor/tools/ToolState.h"

#include <algorithm>

namespace {

const overlay::TColour kScatterColour{1.0f, 0.6f, 0.2f};

class TScatterTool final : public TTool {
 public:
  const TToolInfo& Info() const override {
    static const TToolInfo kInfo{
        kScatterToolId,
        {"Streuen", "Scatter"},
        {"ein Klick füllt die Auswahl oder das Spielfeld mit sprengbaren Blöcken und Extras",
         "a click fills the selection or the playfield with explodable blocks and items"},
        QKeySequence(Qt::Key_Z),
        Qt::NoModifier,
        true};
    return kInfo;
  }

  void Press(TToolContext&, const TToolEvent&) override {}

  // A choice that cannot scatter says why.
  QString StatusName(const TToolState& state, platform::TLanguage language) const override {
    const QString name = Info().Name.In(language);
    const std::optional<platform::TText> problem = ScatterProblem(state.Scatter.Shares);
    return problem ? name + QStringLiteral(": ") + problem->In(language) : name;
  }

  // Once per click, on the map, when the button comes up.
  void Release(TToolContext& context, const TToolEvent& event) override {
    if (event.Held && event.Cell) {
      RunScatter(context, TScatterRun::New);
    }
  }

  // The area a click fills when nothing is selected; the selection shows itself.
  void DrawOverlay(const TOverlayContext& context) const override {
    if (!context.State.Selection) {
      const std::int32_t size = context.Document.MapSize();
      DrawCellRect({1, 1, size - 2, size - 2}, size, kScatterColour);
    }
  }
};

}  // namespace

std::unique_ptr<TTool> MakeScatterTool() { return std::make_unique<TScatterTool>(); }

std::optional<platform::TText> ScatterProblem(const TScatterShares& shares) {
  const auto& weights = shares.ItemWeights;
  if (shares.Items > 0 &&
      std::all_of(weights.begin(), weights.end(), [](std::uint32_t w) { return w == 0; })) {
    return platform::TText{"Extras brauchen ein Gewicht über 0", "items need a weight above 0"};
  }
  return std::nullopt;
}

TScatterSettings ScatterSettingsOf(const TToolState& state, const std::string& paletteTexture) {
  TScatterSettings settings;
  settings.Shares = state.Scatter.Shares;
  settings.Texture = state.Scatter.Texture.empty() ? paletteTexture : state.Scatter.Texture;
  settings.Symmetry = state.Symmetry;
  settings.Seed = state.Scatter.Seed;
  // A set of cells (the palettes' "select all") scatters within the rectangle around it.
  if (state.Selection) {
    const TCellRect& area = state.Selection->Bounds();
    settings.Area = TScatterArea{area.Left, area.Top, area.Right, area.Bottom};
  }
  return settings;
}

TScatterPlan RunScatter(TToolContext& context, TScatterRun run) {
  const TScatterSettings settings =
      ScatterSettingsOf(context.State, context.Host.SelectedPaint().Texture);
  if (settings.Texture.empty() || ScatterProblem(context.State.Scatter.Shares)) {
    return {};
  }
  return run == TScatterRun::Again ? context.Document.ScatterAgain(settings)
                                   : context.Document.Scatter(settings);
}
