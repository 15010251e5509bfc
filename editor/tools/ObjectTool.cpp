// Object placement: a click places the selected object on the first cell the press reaches, once;
// before the click the object stands translucent on the cell under the pointer and its symmetric
// cells.

#include "editor/document/MapDocument.h"
#include "editor/tools/ToolList.h"
#include "editor/tools/ToolState.h"

#include <tuple>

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
    const std::string object = context.Host.SelectedObject();
    if (!context.Hover || object.empty()) {
      return;
    }
    const TCellPos at = *context.Hover;
    const TSymmetry symmetry = context.State.Symmetry;
    mPreview.Show(context.Document, std::tuple{at, symmetry, object},
                  [&](TMapEdit& edit) { maptools::PlaceObject(edit, symmetry, at, object); });
  }

  QString StatusName(const TToolState&, platform::TLanguage language) const override {
    return Info().Name.In(language) + QStringLiteral(": ") + Info().Hint.In(language);
  }

 private:
  bool mPending = false;  // pressed beside the map: the first cell reached gets the object
  mutable TPreview<std::tuple<TCellPos, TSymmetry, std::string>> mPreview;
};

}  // namespace

std::unique_ptr<TTool> MakeObjectTool() { return std::make_unique<TObjectTool>(); }
