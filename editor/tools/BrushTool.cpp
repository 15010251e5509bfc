// The brush: paints a square of 1, 3 or 5 cells along the pointer's way; a press is one step.
// Before the press it shows the cells it would paint, the symmetric ones too.

#include "editor/document/MapDocument.h"
#include "editor/tools/Tool.h"
#include "editor/tools/ToolState.h"

#include <tuple>

namespace {

// Turns pointer segments into document edits and, while no button is held, runs the same painting
// rule on a preview edit for the hovered cell. Both paths read the paint from the host and the
// size and symmetry from the shared tool state at each call, so the tool keeps no settings of its
// own.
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

  // Passes the stroke number on unchanged with each segment; without a selected texture the
  // document stays untouched.
  void Stroke(TToolContext& context, TCellPos from, TCellPos to, std::uint64_t stroke) override {
    const maptools::TPaint paint = context.Host.SelectedPaint();
    if (!paint.Texture.empty()) {
      context.Document.PaintLine(context.State.Symmetry, from, to, context.State.BrushSize, paint,
                                 stroke);
    }
  }

  QString StatusName(const TToolState& state, platform::TLanguage language) const override {
    // One arg() call fills both %1 places, so size 3 adds " 3 × 3".
    return TTool::StatusName(state, language) + QStringLiteral(" %1 × %1").arg(state.BrushSize);
  }

  void DrawOverlay(const TOverlayContext& context) const override {
    const maptools::TPaint paint = context.Host.SelectedPaint();
    if (!context.Hover || context.Held || paint.Texture.empty()) {
      return;
    }
    const TCellPos at = *context.Hover;
    const TSymmetry symmetry = context.State.Symmetry;
    const std::int32_t size = context.State.BrushSize;
    // The key holds each value the edit below captures, so a new input belongs here and in
    // mPreview's type.
    mPreview.Show(context.Document, std::tuple{at, size, symmetry, paint}, [&](TMapEdit& edit) {
      // Equal ends make the line a single brush square.
      maptools::PaintLine(edit, symmetry, at, at, size, paint);
    });
  }

 private:
  // Mutable because the const DrawOverlay updates it.
  mutable TPreview<std::tuple<TCellPos, std::int32_t, TSymmetry, maptools::TPaint>> mPreview;
};

}  // namespace

std::unique_ptr<TTool> MakeBrushTool() { return std::make_unique<TBrushTool>(); }
