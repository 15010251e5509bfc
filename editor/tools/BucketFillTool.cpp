// The bucket fill: the connected cells of the clicked cell's texture and field type take the paint.

#include "editor/document/MapDocument.h"
#include "editor/tools/Tool.h"
#include "editor/tools/ToolState.h"

namespace {

class TBucketFillTool final : public TTool {
 public:
  const TToolInfo& Info() const override {
    static const TToolInfo kInfo{
        "ToolBucketFill",
        {"Füllen", "Bucket fill"},
        {"malt die zusammenhängenden Felder mit gleicher Textur und gleichem Feldtyp",
         "paints the connected cells of the same texture and field type"},
        QKeySequence(Qt::Key_K)};
    return kInfo;
  }

  void Press(TToolContext& context, const TToolEvent& event) override {
    const maptools::TPaint paint = context.Host.SelectedPaint();
    if (event.Cell && !paint.Texture.empty()) {
      context.Document.BucketFill(context.State.Symmetry, *event.Cell, paint);
    }
  }
};

}  // namespace

std::unique_ptr<TTool> MakeBucketFillTool() { return std::make_unique<TBucketFillTool>(); }
