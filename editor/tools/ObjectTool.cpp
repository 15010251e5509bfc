// Object placement: a click places the selected object on the first cell the press reaches, once;
// the object stands on the marked cell before the click.

#include "editor/document/MapDocument.h"
#include "editor/tools/ToolList.h"
#include "editor/tools/ToolState.h"
#include "game/ViewFrame.h"

namespace {

class TObjectTool final : public TTool {
 public:
  const TToolInfo& Info() const override {
    static const TToolInfo kInfo{"ObjectMode",
                                 {"Objektmodus", "Object mode"},
                                 {"Klick platziert das Objekt", "a click places the object"}};
    return kInfo;
  }

  void Press(TToolContext& context, const TToolEvent& event) override {
    mPending = true;
    Drag(context, event);
  }

  void Drag(TToolContext& context, const TToolEvent& event) override {
    if (!mPending || !event.Cell) {
      return;
    }
    mPending = false;
    const std::string object = context.Host.SelectedObject();
    if (!object.empty()) {
      context.Document.PlaceObject(context.State.Symmetry, *event.Cell, object);
    }
  }

  void Release(TToolContext&, const TToolEvent&) override { mPending = false; }

  void DrawOverlay(const TOverlayContext& context) const override {
    if (context.Marked) {
      DrawModelOnCell(context.Host.SelectedObject(), context.Marked->X, context.Marked->Z);
    }
  }

  QString StatusName(const TToolState&, platform::TLanguage language) const override {
    return Info().Name.In(language) + QStringLiteral(": ") + Info().Hint.In(language);
  }

 private:
  bool mPending = false;  // pressed beside the map: the first cell reached gets the object
};

}  // namespace

std::unique_ptr<TTool> MakeObjectTool() { return std::make_unique<TObjectTool>(); }
