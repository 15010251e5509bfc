// The selection: press and drag choose a rectangle of cells for copy, cut and Delete.

#include "editor/tools/Tool.h"
#include "editor/tools/ToolList.h"
#include "editor/tools/ToolState.h"

namespace {

class TSelectTool final : public TTool {
 public:
  const TToolInfo& Info() const override {
    static const TToolInfo kInfo{
        kSelectToolId,
        {"Auswahl", "Select"},
        {"wählt ein Rechteck zum Kopieren, Ausschneiden oder Löschen der Objekte",
         "selects a rectangle to copy, cut or delete its objects"},
        QKeySequence(Qt::Key_A)};
    return kInfo;
  }

  void Press(TToolContext& context, const TToolEvent& event) override {
    mAnchor = event.Cell;
    Drag(context, event);
  }

  void Drag(TToolContext& context, const TToolEvent& event) override {
    if (!event.Cell) {
      return;
    }
    // A press beside the map begins on the first cell it reaches.
    if (!mAnchor) {
      mAnchor = event.Cell;
    }
    context.State.Selection = TCellRect::Between(*mAnchor, *event.Cell);
  }

  void Release(TToolContext&, const TToolEvent&) override { mAnchor.reset(); }

  void Cancel() override { mAnchor.reset(); }

 private:
  std::optional<TCellPos> mAnchor;  // where the press began
};

}  // namespace

std::unique_ptr<TTool> MakeSelectTool() { return std::make_unique<TSelectTool>(); }
