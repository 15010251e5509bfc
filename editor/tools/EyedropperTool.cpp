// The eyedropper: the palettes take the clicked cell's texture and field type. Alt+click borrows
// it from any tool.

#include "editor/document/MapDocument.h"
#include "editor/tools/Tool.h"

namespace {

class TEyedropperTool final : public TTool {
 public:
  const TToolInfo& Info() const override {
    static const TToolInfo kInfo{"ToolEyedropper",
                                 {"Pipette", "Eyedropper"},
                                 {"übernimmt Textur und Feldtyp eines Feldes (auch Alt+Klick)",
                                  "takes a cell's texture and field type (also Alt+click)"},
                                 QKeySequence(Qt::Key_I),
                                 Qt::AltModifier};
    return kInfo;
  }

  void Press(TToolContext& context, const TToolEvent& event) override {
    if (event.Cell) {
      context.Host.TakePaint(maptools::TakePaint(context.Document.Map(), *event.Cell));
    }
  }
};

}  // namespace

std::unique_ptr<TTool> MakeEyedropperTool() { return std::make_unique<TEyedropperTool>(); }
