// Start points: a click makes the cell the start point of the player chosen; in the symmetries
// with a quadrant per player the other players' start points go on the symmetric cells. Before the
// click (the pop-up menu's item under the pointer) the markers show where they would go.

#include "editor/document/MapDocument.h"
#include "editor/tools/ToolList.h"
#include "editor/tools/ToolState.h"

#include <tuple>

namespace {

class TStartPointTool final : public TTool {
 public:
  const TToolInfo& Info() const override {
    static const TToolInfo kInfo{
        "StartPointTool",
        {"Startpunkt", "Start point"},
        {"setzt den Startpunkt des Spielers", "sets the player's start point"}};
    return kInfo;
  }

  void Press(TToolContext& context, const TToolEvent& event) override {
    if (event.Cell) {
      context.Document.PlaceStartPoint(context.State.Symmetry, *event.Cell, context.State.Player);
    }
  }

  void DrawOverlay(const TOverlayContext& context) const override {
    if (!context.Hover) {
      return;
    }
    const TCellPos at = *context.Hover;
    const TSymmetry symmetry = context.State.Symmetry;
    const std::uint8_t player = context.State.Player;
    mPreview.Show(context.Document, std::tuple{at, symmetry, player},
                  [&](TMapEdit& edit) { maptools::PlaceStartPoint(edit, symmetry, at, player); });
  }

 private:
  mutable TPreview<std::tuple<TCellPos, TSymmetry, std::uint8_t>> mPreview;
};

}  // namespace

std::unique_ptr<TTool> MakeStartPointTool() { return std::make_unique<TStartPointTool>(); }
