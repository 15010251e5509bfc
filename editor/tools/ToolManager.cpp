// The tools' choices and the routing of the view's events to the tool in use.

#include "editor/tools/ToolManager.h"

#include "editor/document/MapDocument.h"
#include "editor/tools/ToolList.h"
#include "game/ViewOverlay.h"

#include <QGuiApplication>
#include <QStyleHints>

#include <algorithm>
#include <string_view>
#include <utility>

namespace {

const overlay::TColour kSelectionColour{0.3f, 0.8f, 1.0f};

// The desktop's double-click time; without a desktop, the common default.
std::chrono::milliseconds DoubleClickInterval() {
  // Style hints need a QGuiApplication; with a plain QCoreApplication, or no application at all,
  // the cast gives null and the default below applies.
  if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr) {
    return std::chrono::milliseconds(QGuiApplication::styleHints()->mouseDoubleClickInterval());
  }
  return std::chrono::milliseconds(400);
}

}  // namespace

TToolManager::TToolManager(TMapDocument& document, TToolHost& host, QObject* parent)
    : QObject(parent),
      mDocument(document),
      mHost(host),
      mBarTools(MakeBarTools()),
      mPaste(MakePasteTool()),
      mObject(MakeObjectTool()),
      mStartPoint(MakeStartPointTool()),
      mDoubleClickInterval(DoubleClickInterval()) {
  // Needs at least one bar tool, as does the fallback in ChosenTool.
  mState.Tool = mBarTools.front()->Info().Id;
}

TToolManager::~TToolManager() = default;

// Made anew for each call, but all references: what a tool changes in the state is changed in
// mState itself.
TToolContext TToolManager::Context() { return {mDocument, mState, mHost}; }

TTool& TToolManager::ChosenTool() const {
  const auto chosen = std::find_if(mBarTools.begin(), mBarTools.end(), [this](const auto& tool) {
    return mState.Tool == tool->Info().Id;
  });
  return chosen != mBarTools.end() ? **chosen : *mBarTools.front();
}

TTool& TToolManager::InUse() const {
  // SetObjectMode leaves Pasting alone, so a paste covered by object mode comes back when that is
  // switched off.
  if (mState.ObjectMode) {
    return *mObject;
  }
  if (mState.Pasting) {
    return *mPaste;
  }
  return ChosenTool();
}

TTool& TToolManager::Taking(Qt::KeyboardModifiers modifiers) const {
  for (const std::unique_ptr<TTool>& tool : mBarTools) {
    const Qt::KeyboardModifiers keys = tool->Info().BorrowedWith;
    // All of a tool's keys have to be held, and further ones do no harm: Alt with Shift still
    // borrows a tool that asks for Alt. Tools without keys are left out first, since an empty set
    // would match every press. The first match in the bar's order wins.
    if (keys != Qt::NoModifier && (modifiers & keys) == keys) {
      return *tool;
    }
  }
  return InUse();
}

void TToolManager::Choose(const TTool& tool) {
  // A press under way ends with the tool it began with.
  if (TTool* const pressed = std::exchange(mPressed, nullptr)) {
    pressed->Cancel();
  }
  mState.Tool = tool.Info().Id;
  mState.Pasting = false;
  if (!tool.Info().KeepsSelection) {
    mState.Selection.reset();
  }
  mState.ObjectMode = false;
  emit Changed();
}

void TToolManager::SetBrushSize(std::int32_t cells) {
  mState.BrushSize = cells;
  emit Changed();
}

void TToolManager::SetSymmetry(TSymmetry symmetry) {
  mState.Symmetry = symmetry;
  emit Changed();
}

void TToolManager::SetGrid(bool on) {
  mState.Grid = on;
  emit Changed();
}

void TToolManager::SetObjectMode(bool on) {
  mState.ObjectMode = on;
  emit Changed();
}

void TToolManager::ChooseItem(std::uint8_t item) {
  // Set before Choose, whose Changed already has to show the new item; the signal below is only
  // for a bar without the item tool.
  mState.Item = item;
  const auto tool = std::find_if(mBarTools.begin(), mBarTools.end(), [](const auto& each) {
    return std::string_view(each->Info().Id) == kItemToolId;
  });
  if (tool != mBarTools.end()) {
    Choose(**tool);
  } else {
    emit Changed();
  }
}

void TToolManager::SetScatterChoice(const TScatterChoice& choice) {
  mState.Scatter = choice;
  emit Changed();
}

void TToolManager::Press(std::optional<TCellPos> cell, Qt::KeyboardModifiers modifiers) {
  const auto now = std::chrono::steady_clock::now();
  // A press soon after the last one keeps the earlier mark. With an interval of 400 ms, presses at
  // 1000 and 1250 ms share the mark taken at 1000, so DoubleClick takes back what both did. The
  // mark has to be taken before the tool acts.
  if (now - mLastPress > mDoubleClickInterval) {
    mClicksMark = mDocument.Mark();
  }
  mLastPress = now;
  mHover = cell;
  // One number for the whole press: its drags and its release carry the same stroke.
  mStroke = mDocument.BeginStroke();
  // Kept until the press ends, so letting go of the borrowing keys halfway does not change the
  // tool.
  mPressed = &Taking(modifiers);
  TToolContext context = Context();
  mPressed->Press(context, {cell, true, mStroke});
  emit Changed();
}

void TToolManager::Move(std::optional<TCellPos> cell, bool held) {
  mHover = cell;
  emit Changed();
  // Beside the map too, so that a stroke knows the pointer left it.
  if (mPressed != nullptr && held) {
    TToolContext context = Context();
    mPressed->Drag(context, {cell, held, mStroke});
  }
}

void TToolManager::Release(bool held) {
  // Empty when Choose or DoubleClick has already ended the press; the release then does nothing. A
  // press that no longer holds still gets its release, with `held` false, at the last cell the
  // pointer was seen on.
  TTool* const pressed = std::exchange(mPressed, nullptr);
  if (pressed != nullptr) {
    TToolContext context = Context();
    pressed->Release(context, {mHover, held, mStroke});
  }
}

void TToolManager::DoubleClick() {
  // The tool forgets its press before the map goes back, so it keeps nothing that rests on the
  // changes taken back. The button's later release finds no tool.
  if (TTool* const pressed = std::exchange(mPressed, nullptr)) {
    pressed->Cancel();
  }
  mDocument.TakeBack(mClicksMark);
  emit Changed();
}

void TToolManager::DrawOverlay(std::optional<TCellPos> marked, bool held) const {
  const std::int32_t size = mDocument.MapSize();
  if (mState.Grid) {
    overlay::DrawCellGrid(size);
  }
  if (mState.Selection) {
    mSelectionOutline.Draw(*mState.Selection, size, kSelectionColour);
  }
  if (mStartPointShown) {
    // The tool previews at its hover cell, so the menu's cell is passed in place of mHover.
    // Returning here keeps the marks of the tool in use from showing as well.
    mStartPoint->DrawOverlay({mDocument, mState, mHost, mStartPointShown, marked, false});
    return;
  }
  InUse().DrawOverlay({mDocument, mState, mHost, mHover, marked, held});
}

void TToolManager::ClickOnce(TTool& tool, TCellPos cell) {
  TToolContext context = Context();
  // A stroke of its own, shared by press and release. mPressed, mStroke and the double click's
  // mark stay as they are, so the menu's click does not count towards a double click.
  const TToolEvent click{cell, true, mDocument.BeginStroke()};
  tool.Press(context, click);
  tool.Release(context, click);
}
