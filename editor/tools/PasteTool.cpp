// The paste: the clipboard follows the pointer, shown by the outline of the cells it writes (its
// holes left out) and those cells as they would be, turned and flipped as R and F say, the
// symmetric ones too; a click puts it down.

#include "editor/document/MapDocument.h"
#include "editor/tools/ToolList.h"
#include "editor/tools/ToolState.h"

#include <tuple>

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
    if (!context.Hover) {
      return;
    }
    const TCellPos at = *context.Hover;
    const TSymmetry symmetry = context.State.Symmetry;
    const TCellClipboard& clipboard = context.State.Clipboard;
    mPreview.Show(context.Document, std::tuple{at, symmetry, clipboard.Revision()},
                  [&](TMapEdit& edit) { maptools::Paste(edit, symmetry, clipboard, at); });
    mOutline.Draw(clipboard.PlacedCells(at), context.Document.MapSize(), kOutlineColour);
  }

 private:
  mutable TCellSetOutline mOutline;
  mutable TPreview<std::tuple<TCellPos, TSymmetry, std::uint64_t>> mPreview;
};

}  // namespace

std::unique_ptr<TTool> MakePasteTool() { return std::make_unique<TPasteTool>(); }
