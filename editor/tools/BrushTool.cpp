// The brush: paints a square of 1, 3 or 5 cells along the pointer's way; a press is one step.

#include "editor/document/MapDocument.h"
#include "editor/tools/Tool.h"
#include "editor/tools/ToolState.h"

namespace {

class TBrushTool final : public TStrokeTool {
 public:
  const TToolInfo& Info() const override {
    static const TToolInfo kInfo{"ToolBrush",
                                 {"Pinsel", "Brush"},
                                 {"malt Textur und Feldtyp; Größe 1, 3 oder 5 Felder",
                                  "paints texture and field type; size 1, 3 or 5 cells"},
                                 QKeySequence(Qt::Key_B)};
    return kInfo;
  }

  void Stroke(TToolContext& context, TCellPos from, TCellPos to, std::uint64_t stroke) override {
    const maptools::TPaint paint = context.Host.SelectedPaint();
    if (!paint.Texture.empty()) {
      context.Document.PaintLine(context.State.Symmetry, from, to, context.State.BrushSize, paint,
                                 stroke);
    }
  }

  QString StatusName(const TToolState& state, platform::TLanguage language) const override {
    return TTool::StatusName(state, language) + QStringLiteral(" %1 × %1").arg(state.BrushSize);
  }
};

}  // namespace

std::unique_ptr<TTool> MakeBrushTool() { return std::make_unique<TBrushTool>(); }
