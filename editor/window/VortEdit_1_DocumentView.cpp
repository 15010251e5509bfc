// The window as the map document's view: the caption, the undo and redo items, the recent maps
// and the controls of the map page follow the document's signals.

#include "editor/window/VortEdit_1.h"

#include "editor/document/EditTools.h"
#include "editor/document/MapDocument.h"
#include "editor/window/VortEdit_FileDialog.h"
#include "game/FusewickGlobal.h"
#include "platform/Codepage.h"
#include "platform/EventGuard.h"
#include "platform/Exceptions.h"

#include <QAction>
#include <QCheckBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QSignalBlocker>

namespace {

const QString kWindowCaption = QStringLiteral("VortEdit - Karteneditor für Vortblast 3D");

// Sets a control from the map without running its handler: the map already holds the value.
void ShowChecked(QCheckBox& box, bool checked) {
  const QSignalBlocker quiet(&box);
  box.setChecked(checked);
}

// The author's bytes stay as the map holds them, even those the text cannot show.
void ShowAuthor(QLineEdit& box, const std::string& author) {
  if (platform::ToWindows1252(box.text()) != author) {
    const QSignalBlocker quiet(&box);
    box.setText(platform::FromWindows1252(author));
  }
}

// The size the box's text denotes, or -1 when it denotes none.
std::int64_t SizeInBox(const QLineEdit& box) {
  try {
    return edittools::ParseMapSize(box.text());
  } catch (const platform::EConvertError&) {
    return -1;
  }
}

}  // namespace

void TVortEditor::BindDocument() {
  connect(mDocument, &TMapDocument::CanUndoChanged, UndoAction, &QAction::setEnabled);
  connect(mDocument, &TMapDocument::CanRedoChanged, RedoAction, &QAction::setEnabled);
  connect(mDocument, &TMapDocument::ModifiedChanged, this, [this] { UpdateCaption(); });
  connect(mDocument, &TMapDocument::FileNameChanged, this, [this](const QString& fileName) {
    // The save dialog offers the map's file; a map that loses its file keeps the last name.
    if (!fileName.isEmpty()) {
      SetDialogFileName(*MapSaveDialog, fileName);
    }
    UpdateCaption();
  });
  connect(mDocument, &TMapDocument::MapChanged, this,
          [this](const TMapChange& change) { platform::RunGuarded([&] { FollowMap(change); }); });
  connect(mDocument, &TMapDocument::MapOpened, this,
          [this] { platform::RunGuarded([this] { FollowOpenedMap(); }); });
  connect(mDocument, &TMapDocument::RecentMapsChanged, this, [this] { RebuildRecentMenu(); });
  connect(mDocument, &TMapDocument::AutoSaveFailed, this,
          [this](const QString& recoveryFile, const QString& reason) {
            platform::RunGuarded([&] { ShowAutoSaveFailure(recoveryFile, reason); });
          });
  UndoAction->setEnabled(mDocument->CanUndo());
  RedoAction->setEnabled(mDocument->CanRedo());
}

void TVortEditor::UpdateCaption() {
  QString caption = kWindowCaption;
  if (!CurrentMapFile.isEmpty()) {
    caption += QStringLiteral(" - ") + QFileInfo(CurrentMapFile).fileName();
  }
  if (mDocument->Modified()) {
    caption += QLatin1Char('*');
  }
  setWindowTitle(caption);
}

void TVortEditor::UndoClick() {
  // A stroke under way ends here, or the next frame would paint over what came back.
  PaintActive = false;
  mDocument->Undo();
}

void TVortEditor::RedoClick() {
  PaintActive = false;
  mDocument->Redo();
}

void TVortEditor::FollowMap(const TMapChange& change) {
  const TMap& map = mDocument->Map();
  // A control that already shows the map's value keeps its text: the user may have typed it so.
  if (change.Size && SizeInBox(*MapSizeEdit) != mDocument->MapSize()) {
    MapSizeEdit->setText(QString::number(mDocument->MapSize()));
  }
  if (change.Properties) {
    ShowChecked(*WaterPlaneCheckBox, map.WaterPlane);
    ShowChecked(*SnowCheckBox, map.Snow);
    ShowChecked(*RainCheckBox, map.Rain);
    ShowChecked(*UnderWaterCheckBox, map.UnderWater);
    // Undoing a change of the effects must not take the placeholder away.
    const bool placeholderShown = map.Author.empty() && MapAuthor->text() == AuthorPlaceholder();
    if (!placeholderShown) {
      ShowAuthor(*MapAuthor, map.Author);
    }
  }
}

void TVortEditor::FollowOpenedMap() {
  ScrollX = 0.0f;
  ScrollZ = 0.0f;
  CameraDistance = 10;
  FollowOpenedMapFromAbove();
  MapSizeEdit->setText(QString::number(mDocument->MapSize()));
  ShowAuthor(*MapAuthor, mDocument->Map().Author);
  SetDialogFileName(*MapSaveDialog, CurrentMapFile);
}
