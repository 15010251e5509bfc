// Start points: a click makes the cell the start point of the player chosen; in the symmetries
// with a quadrant per player the other players' start points go on the symmetric cells.

#include "editor/document/MapDocument.h"
#include "editor/tools/ToolList.h"
#include "editor/tools/ToolState.h"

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
};

}  // namespace

std::unique_ptr<TTool> MakeStartPointTool() { return std::make_unique<TStartPointTool>(); }
