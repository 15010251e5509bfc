// The rectangle: press, drag, release paints every cell between the press and the release; the
// outline and the cells it would paint, the symmetric ones too, show it while dragged.

#include "editor/document/MapDocument.h"
#include "editor/tools/Tool.h"
#include "editor/tools/ToolState.h"

#include <tuple>

namespace {

const overlay::TColour kOutlineColour{1.0f, 0.85f, 0.2f};

class TRectangleTool final : public TTool {
 public:
  const TToolInfo& Info() const override {
    static const TToolInfo kInfo{"ToolRectangle",
                                 {"Rechteck", "Rectangle"},
                                 {"drücken, ziehen, loslassen: malt das ganze Rechteck",
                                  "press, drag, release: paints the whole rectangle"},
                                 QKeySequence(Qt::Key_U)};
    return kInfo;
  }

  void Press(TToolContext& context, const TToolEvent& event) override {
    mAnchor = event.Cell;
    mLast.reset();
    Drag(context, event);
  }

  void Drag(TToolContext&, const TToolEvent& event) override {
    if (!event.Cell) {
      return;
    }
    // A press beside the map begins on the first cell it reaches.
    if (!mAnchor) {
      mAnchor = event.Cell;
    }
    mLast = event.Cell;
  }

  void Release(TToolContext& context, const TToolEvent& event) override {
    const std::optional<TCellRect> area = Area();
    mAnchor.reset();
    mLast.reset();
    const maptools::TPaint paint = context.Host.SelectedPaint();
    if (event.Held && area && !paint.Texture.empty()) {
      context.Document.PaintRectangle(context.State.Symmetry, *area, paint);
    }
  }

  void Cancel() override { mAnchor.reset(); }

  void DrawOverlay(const TOverlayContext& context) const override {
    const std::optional<TCellRect> area = Area();
    if (!area || !context.Held) {
      return;
    }
    const maptools::TPaint paint = context.Host.SelectedPaint();
    const TSymmetry symmetry = context.State.Symmetry;
    if (!paint.Texture.empty()) {
      mPreview.Show(context.Document, std::tuple{*area, symmetry, paint}, [&](TMapEdit& edit) {
        maptools::PaintRectangle(edit, symmetry, *area, paint);
      });
    }
    DrawCellRect(*area, context.Document.MapSize(), kOutlineColour);
  }

 private:
  std::optional<TCellRect> Area() const {
    return mAnchor && mLast ? std::optional(TCellRect::Between(*mAnchor, *mLast)) : std::nullopt;
  }

  std::optional<TCellPos> mAnchor;  // where the press began
  std::optional<TCellPos> mLast;    // the last cell the pointer reached while pressed
  mutable TPreview<std::tuple<TCellRect, TSymmetry, maptools::TPaint>> mPreview;
};

}  // namespace

std::unique_ptr<TTool> MakeRectangleTool() { return std::make_unique<TRectangleTool>(); }
