#pragma once

// A tool of the main view: what a press, drag and release of the left button over the map do, and
// what the tool shows over the map before and while it acts. A tool turns events into the
// document's edits (the rules themselves are editor/document/MapTools.h) and draws through
// game/ViewOverlay.h; it knows no widget. The tool manager routes the view's events to the one
// tool in use; the window builds the bar, the menu, the shortcuts and the texts from TToolInfo.

#include "editor/document/CellClipboard.h"
#include "editor/document/CellSelection.h"
#include "editor/document/MapTools.h"
#include "game/Symmetry.h"
#include "game/ViewOverlay.h"
#include "game/ViewPreview.h"
#include "platform/Language.h"

#include <QKeySequence>
#include <QString>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class TMapDocument;
class TMapEdit;
struct TToolState;

// What a tool is called and how it is reached.
struct TToolInfo {
  const char* Id;        // its action's object name ("ToolBrush"), the name it is kept under
  platform::TText Name;  // in the bar, the menu and the status bar
  platform::TText Hint;  // its tooltip, after its name
  QKeySequence Key{};    // its shortcut; none when empty
  // A press with these keys held uses this tool for that press, whichever tool is chosen.
  Qt::KeyboardModifiers BorrowedWith = Qt::NoModifier;
  // Choosing it keeps the selection, which it works in.
  bool KeepsSelection = false;
};

// What the window lends the tools: the palettes.
class TToolHost {
 public:
  virtual ~TToolHost() = default;
  // The palettes' texture (empty when none is selected) and field type.
  virtual maptools::TPaint SelectedPaint() const = 0;
  // Empty when no object is selected.
  virtual std::string SelectedObject() const = 0;
  // The palettes select this texture and field type.
  virtual void TakePaint(const maptools::TPaint& paint) = 0;
};

// What a tool works with.
struct TToolContext {
  TMapDocument& Document;
  TToolState& State;
  TToolHost& Host;
};

// One event of a press: where the pointer is and whether the press still holds.
struct TToolEvent {
  std::optional<TCellPos> Cell;  // under the pointer; none beside the map
  // False once the press was let go otherwise (an undo, a menu) before the button came up.
  bool Held = true;
  std::uint64_t Stroke = 0;  // the document's stroke of the press
};

// What a tool draws its marks from, over the frame just drawn.
struct TOverlayContext {
  const TMapDocument& Document;
  const TToolState& State;
  const TToolHost& Host;
  std::optional<TCellPos> Hover;   // the cell under the pointer
  std::optional<TCellPos> Marked;  // the cell the renderer marked in the frame
  bool Held = false;               // a press holds
};

class TTool {
 public:
  virtual ~TTool() = default;

  virtual const TToolInfo& Info() const = 0;

  // The left button went down; the cell may be none.
  virtual void Press(TToolContext& context, const TToolEvent& event) = 0;
  // The pointer moved to `event.Cell` while the press holds; none when it left the map.
  virtual void Drag(TToolContext& context, const TToolEvent& event);
  // The button came up after Press.
  virtual void Release(TToolContext& context, const TToolEvent& event);
  // Escape: what the press began so far is forgotten; the press goes on.
  virtual void Cancel();
  // The Delete key on `cells` (the selection or the marked cell): takes the objects away by
  // default; a tool whose own things it is to take (items) says so.
  virtual void Delete(TToolContext& context, const TCellSelection& cells);
  // The tool's marks over the map just drawn: what it will do. Nothing by default.
  virtual void DrawOverlay(const TOverlayContext& context) const;
  // Its words in the status bar; its name by default.
  virtual QString StatusName(const TToolState& state, platform::TLanguage language) const;
};

// A tool that acts along the pointer's way while the button is down: at the press on its cell,
// then at each move from the cell the press reached last to the cell under the pointer, so that a
// fast drag leaves no gap. A move beside the map ends the way; the next cell starts a new one.
class TStrokeTool : public TTool {
 public:
  void Press(TToolContext& context, const TToolEvent& event) override;
  void Drag(TToolContext& context, const TToolEvent& event) override;

 protected:
  // The way from `from` to `to`; `stroke` is the press's, so that the whole press is one step.
  virtual void Stroke(TToolContext& context, TCellPos from, TCellPos to, std::uint64_t stroke) = 0;

 private:
  std::optional<TCellPos> mLast;  // the cell the press reached last; none beside the map
};

// The outline of the part of `area` on the map.
void DrawCellRect(const TCellRect& area, std::int32_t mapSize, overlay::TColour colour);

// The outline of the part of `cells` on the map: a rectangle's four sides, or every border of a
// set, worked out again only when the cells change.
class TCellSetOutline {
 public:
  void Draw(const TCellSelection& cells, std::int32_t mapSize, overlay::TColour colour);

 private:
  TCellSelection mOutlined;
  std::int32_t mMapSize = 0;
  std::vector<overlay::TCellLine> mLines;
};

// The document's map version and a trial of a change on it (Tool.cpp), for TPreview, so that
// this header needs no document.
std::uint64_t PreviewMapVersion(const TMapDocument& document);
std::vector<TCellPreview> PreviewTrial(const TMapDocument& document,
                                       const std::function<void(TMapEdit&)>& change);

// A tool's preview: what its click would do, worked out by the very rule the click runs on a trial
// of the document's map (TMapDocument::Trial), again only when what it depends on (`key`: the
// cell, the tool's choices) or the map changed; drawn translucent over the map.
template <typename Key>
class TPreview {
 public:
  void Show(const TMapDocument& document, const Key& key,
            const std::function<void(TMapEdit&)>& change) {
    const std::uint64_t version = PreviewMapVersion(document);
    if (!mKey || !(*mKey == key) || mVersion != version) {
      mCells = PreviewTrial(document, change);
      mKey = key;
      mVersion = version;
    }
    preview::DrawCellPreviews(mCells);
  }
  // What the last Show drew.
  const std::vector<TCellPreview>& Cells() const { return mCells; }

 private:
  std::optional<Key> mKey;
  std::uint64_t mVersion = 0;
  std::vector<TCellPreview> mCells;
};
