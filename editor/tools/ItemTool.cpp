// Items: puts the chosen item (bomb, range, speed, skull) on the floor and bombable cells along the
// pointer's way, or takes items away with the eraser; a press is one step. Delete takes the items
// of the marked cell or the selection.

#include "editor/document/MapDocument.h"
#include "editor/tools/StatusTexts.h"
#include "editor/tools/ToolList.h"
#include "editor/tools/ToolState.h"

namespace {

class TItemTool final : public TStrokeTool {
 public:
  const TToolInfo& Info() const override {
    static const TToolInfo kInfo{kItemToolId,
                                 {"Gegenstand", "Item"},
                                 {"legt den gewählten Gegenstand auf Boden und sprengbare Blöcke; "
                                  "der Radierer nimmt Gegenstände weg",
                                  "puts the chosen item on floor and bombable blocks; the eraser "
                                  "takes items away"},
                                 QKeySequence(Qt::Key_P)};
    return kInfo;
  }

  void Stroke(TToolContext& context, TCellPos from, TCellPos to, std::uint64_t stroke) override {
    context.Document.PaintItems(context.State.Symmetry, from, to, context.State.Item, stroke);
  }

  void Delete(TToolContext& context, const TCellSelection& cells) override {
    context.Document.RemoveItems(context.State.Symmetry, cells);
  }

  QString StatusName(const TToolState& state, platform::TLanguage language) const override {
    return TTool::StatusName(state, language) + QStringLiteral(": ") +
           statustexts::ItemName(state.Item, language);
  }
};

}  // namespace

std::unique_ptr<TTool> MakeItemTool() { return std::make_unique<TItemTool>(); }
