// The map's undo history: every tool records what it changed as one step; undo and redo bring
// the map back and the controls showing its settings along with it. Modified means the history
// stands elsewhere than where the map was last opened or saved.

#include "editor/VortEdit_1.h"

#include "game/FusewickGlobal.h"
#include "game/FusewickMapOps.h"
#include "platform/Codepage.h"

#include <QAction>
#include <QCheckBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QUndoStack>

namespace {

const QString kWindowCaption = QStringLiteral("VortEdit - Karteneditor für Vortblast 3D");

// Runs a change and then records it; what a change did before raising is recorded too, so
// that it can be taken back like any other step.
template <class Record>
void RunRecorded(const std::function<void()>& change, Record record) {
  try {
    change();
  } catch (...) {
    record();
    throw;
  }
  record();
}

}  // namespace

void TVortEditor::BindHistory() {
  connect(UndoStack, &QUndoStack::canUndoChanged, UndoAction, &QAction::setEnabled);
  connect(UndoStack, &QUndoStack::canRedoChanged, RedoAction, &QAction::setEnabled);
  connect(UndoStack, &QUndoStack::cleanChanged, this, [this] { UpdateCaption(); });
  connect(UndoStack, &QUndoStack::indexChanged, this, [this] {
    ++mHistoryVersion;
    UpdateCaption();
  });
  UndoAction->setEnabled(false);
  RedoAction->setEnabled(false);
}

bool TVortEditor::MapModified() const { return !UndoStack->isClean(); }

void TVortEditor::UpdateCaption() {
  QString caption = kWindowCaption;
  if (!CurrentMapFile.isEmpty()) {
    caption += QStringLiteral(" - ") + QFileInfo(CurrentMapFile).fileName();
  }
  if (MapModified()) {
    caption += QLatin1Char('*');
  }
  setWindowTitle(caption);
}

void TVortEditor::UndoClick() {
  // A stroke under way ends here, or the next frame would paint over what came back.
  PaintActive = false;
  UndoStack->undo();
}

void TVortEditor::RedoClick() {
  PaintActive = false;
  UndoStack->redo();
}

void TVortEditor::PushMapChange(TMapDelta delta, TMergeKind kind) {
  if (mFollowingMap || delta.Empty()) {
    return;
  }
  const std::uint64_t key = kind == TMergeKind::PaintStroke ? mStrokeSerial : 0;
  UndoStack->push(new TMapChangeCommand(
      Map, std::move(delta),
      [this](const TMapDelta& step) { FollowMap(step.SizeChanged(), step.PropertiesChanged()); },
      kind, key));
}

void TVortEditor::RecordWholeMapChange(const std::function<void()>& change) {
  const TMap before = Map;
  RunRecorded(change, [&] { PushMapChange(TMapDelta::Between(before, Map), TMergeKind::None); });
}

void TVortEditor::RecordCellsChange(const std::vector<QPoint>& cells,
                                    const std::function<void()>& change, TMergeKind kind) {
  std::vector<TFieldType> before;
  before.reserve(cells.size());
  for (const QPoint cell : cells) {
    before.push_back(FieldAt(Map, cell.x(), cell.y()));
  }
  RunRecorded(change, [&] {
    TMapDelta delta;
    for (std::size_t i = 0; i < cells.size(); ++i) {
      delta.RecordCell(cells[i].x(), cells[i].y(), before[i],
                       FieldAt(Map, cells[i].x(), cells[i].y()));
    }
    PushMapChange(std::move(delta), kind);
  });
}

void TVortEditor::RecordPropertiesChange(const std::function<void()>& change, TMergeKind kind) {
  const TMapProperties before = TMapProperties::Of(Map);
  RunRecorded(change, [&] {
    TMapDelta delta;
    delta.RecordProperties(before, TMapProperties::Of(Map));
    PushMapChange(std::move(delta), kind);
  });
}

void TVortEditor::FollowMap(bool sizeChanged, bool propertiesChanged) {
  mFollowingMap = true;
  if (sizeChanged) {
    MapSizeEdit->setText(QString::number(Map.Fields.size()));
  }
  if (propertiesChanged) {
    // The boxes' handlers run as on a click and set up the weather again; the map already
    // holds what they set, so nothing new is recorded.
    WaterPlaneCheckBox->setChecked(Map.WaterPlane);
    SnowCheckBox->setChecked(Map.Snow);
    RainCheckBox->setChecked(Map.Rain);
    UnderWaterCheckBox->setChecked(Map.UnderWater);
    // The author's bytes stay as the map holds them, even those the text cannot show.
    const QString author = platform::FromWindows1252(Map.Author);
    if (MapAuthor->text() != author) {
      const QSignalBlocker quiet(MapAuthor);
      MapAuthor->setText(author);
    }
  }
  mFollowingMap = false;
}
