// The brush: paints a square of 1, 3 or 5 cells along the pointer's way; a press is one step.

#include "editor/document/MapDocument.h"
#include "editor/tools/Tool.h"
#include "editor/tools/ToolState.h"

namespace {

class TBrushTool final : public TTool {
 public:
  const TToolInfo& Info() const override {
    static const TToolInfo kInfo{"ToolBrush",
                                 {"Pinsel", "Brush"},
                                 {"malt Textur und Feldtyp; Größe 1, 3 oder 5 Felder",
                                  "paints texture and field type; size 1, 3 or 5 cells"},
                                 QKeySequence(Qt::Key_B)};
    return kInfo;
  }

  void Press(TToolContext& context, const TToolEvent& event) override {
    mLast.reset();
    Drag(context, event);
  }

  void Drag(TToolContext& context, const TToolEvent& event) override {
    // A line joins only samples that were both over the map: the pointer may come back anywhere.
    if (!event.Cell) {
      mLast.reset();
      return;
    }
    const TCellPos from = mLast.value_or(*event.Cell);
    mLast = event.Cell;
    const maptools::TPaint paint = context.Host.SelectedPaint();
    if (!paint.Texture.empty()) {
      // Every cell between two samples of the pointer, so a fast drag leaves no gap.
      context.Document.PaintLine(context.State.Symmetry, from, *event.Cell, context.State.BrushSize,
                                 paint, event.Stroke);
    }
  }

  QString StatusName(const TToolState& state, platform::TLanguage language) const override {
    return TTool::StatusName(state, language) + QStringLiteral(" %1 × %1").arg(state.BrushSize);
  }

 private:
  std::optional<TCellPos> mLast;  // the cell the press reached last; none beside the map
};

}  // namespace

std::unique_ptr<TTool> MakeBrushTool() { return std::make_unique<TBrushTool>(); }
