// Items: puts the chosen item (bomb, range, speed, skull) on the floor and bombable cells along the
// pointer's way, or takes items away with the eraser; a press is one step. Delete takes the items
// of the marked cell or the selection.

#include "editor/document/MapDocument.h"
#include "editor/tools/StatusTexts.h"
#include "editor/tools/ToolList.h"
#include "editor/tools/ToolState.h"

namespace {

class TItemTool final : public TTool {
 public:
  const TToolInfo& Info() const override {
    static const TToolInfo kInfo{kItemToolId,
                                 {"Gegenstand", "Item"},
                                 {"legt den gewählten Gegenstand auf Boden und sprengbare Blöcke; "
                                  "der Radierer nimmt Gegenstände weg",
                                  "puts the chosen item on floor and bombable blocks; the eraser "
                                  "takes items away"},
                                 QKeySequence(Qt::Key_E)};
    return kInfo;
  }

  void Press(TToolContext& context, const TToolEvent& event) override {
    mLast.reset();
    Drag(context, event);
  }

  void Drag(TToolContext& context, const TToolEvent& event) override {
    if (!event.Cell) {
      return;
    }
    // Every cell between two samples of the pointer, so a fast drag leaves no gap.
    const TCellPos from = mLast.value_or(*event.Cell);
    mLast = event.Cell;
    context.Document.PaintItems(context.State.Symmetry, from, *event.Cell, context.State.Item,
                                event.Stroke);
  }

  void Delete(TToolContext& context, TCellRect area) override {
    context.Document.RemoveItems(context.State.Symmetry, area);
  }

  QString StatusName(const TToolState& state, platform::TLanguage language) const override {
    return TTool::StatusName(state, language) + QStringLiteral(": ") +
           statustexts::ItemName(state.Item, language);
  }

 private:
  std::optional<TCellPos> mLast;  // the cell the press reached last
};

}  // namespace

std::unique_ptr<TTool> MakeItemTool() { return std::make_unique<TItemTool>(); }
