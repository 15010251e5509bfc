// The paste: the clipboard follows the pointer, shown by its outline, and a click puts it down.

#include "editor/document/MapDocument.h"
#include "editor/tools/ToolList.h"
#include "editor/tools/ToolState.h"

namespace {

const overlay::TColour kOutlineColour{0.3f, 1.0f, 0.4f};

class TPasteTool final : public TTool {
 public:
  const TToolInfo& Info() const override {
    static const TToolInfo kInfo{"PasteAction",
                                 {"Einfügen", "Paste"},
                                 {"die Kopie folgt dem Zeiger; ein Klick setzt sie ab, Esc beendet",
                                  "the copy follows the pointer; a click puts it down, Esc ends"},
                                 QKeySequence(Qt::CTRL | Qt::Key_V)};
    return kInfo;
  }

  void Press(TToolContext& context, const TToolEvent& event) override {
    if (event.Cell) {
      context.Document.Paste(context.State.Symmetry, context.State.Clipboard, *event.Cell);
    }
  }

  void DrawOverlay(const TOverlayContext& context) const override {
    if (context.Hover) {
      DrawCellRect(context.State.Clipboard.PlacedAt(*context.Hover), context.Document.MapSize(),
                   kOutlineColour);
    }
  }
};

}  // namespace

std::unique_ptr<TTool> MakePasteTool() { return std::make_unique<TPasteTool>(); }
