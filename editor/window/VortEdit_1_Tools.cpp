// The tools of the main window: the tool bar and the "Werkzeuge" menu, the left button's press,
// drag and release in the view turned into the document's tool operations, the marks the tools
// draw over the map, the pointer zoom and the status bar.

#include "editor/window/VortEdit_1.h"

#include "editor/document/MapDocument.h"
#include "editor/document/MapEdit.h"
#include "editor/document/ViewFit.h"
#include "editor/tools/StatusTexts.h"
#include "editor/tools/ToolState.h"
#include "game/FusewickGlobal.h"
#include "game/ViewOverlay.h"
#include "platform/EventGuard.h"

#include <QActionGroup>
#include <QButtonGroup>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>

using maptools::TTool;
using platform::TLanguage;
using platform::TText;

namespace {

const QKeySequence kToolKeys[] = {QKeySequence(Qt::Key_B), QKeySequence(Qt::Key_U),
                                  QKeySequence(Qt::Key_K), QKeySequence(Qt::Key_I),
                                  QKeySequence(Qt::Key_A)};
const QKeySequence kSizeKeys[] = {QKeySequence(Qt::Key_1), QKeySequence(Qt::Key_3),
                                  QKeySequence(Qt::Key_5)};

// Each Ctrl+wheel notch moves the camera by this part of its distance.
constexpr double kZoomNearer = 0.8;
constexpr double kZoomFarther = 1.25;

const overlay::TColour kRectangleColour{1.0f, 0.85f, 0.2f};
const overlay::TColour kSelectionColour{0.3f, 0.8f, 1.0f};
const overlay::TColour kPasteColour{0.3f, 1.0f, 0.4f};

// The cell the renderer names `name`: names count the cells backwards, z fastest.
std::optional<TCellPos> CellOfSelectionName(std::int32_t size, std::int32_t name) {
  if (size <= 0 || name < 0 || name >= size * size) {
    return std::nullopt;
  }
  return TCellPos{size - 1 - name / size, size - 1 - name % size};
}

void DrawOutline(const TCellRect& area, std::int32_t mapSize, overlay::TColour colour) {
  const TCellRect on = area.ClippedTo(mapSize);
  overlay::DrawCellOutline(on.Left, on.Top, on.Right, on.Bottom, colour);
}

QAction* MakeToolAction(QObject* parent, const char* name, const QKeySequence& key,
                        bool checkable = false) {
  auto* action = new QAction(parent);
  action->setObjectName(QString::fromUtf8(name));
  action->setShortcut(key);
  action->setCheckable(checkable);
  return action;
}

}  // namespace

void TVortEditor::BuildTools() {
  mTools = std::make_unique<TToolState>();
  TToolState& t = *mTools;
  t.Bar = addToolBar(QStringLiteral("Werkzeuge"));
  t.Bar->setObjectName(QStringLiteral("ToolBar"));
  t.Bar->setMovable(false);
  t.Bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
  // After the existing menus, so the language table finds those where it always did.
  t.Menu = menuBar()->addMenu(QStringLiteral("&Werkzeuge"));
  t.Menu->setObjectName(QStringLiteral("Werkzeuge1"));

  const char* const toolNames[] = {"ToolBrush", "ToolRectangle", "ToolBucketFill", "ToolEyedropper",
                                   "ToolSelect"};
  t.ToolGroup = new QActionGroup(this);
  for (std::size_t i = 0; i < t.ToolActions.size(); ++i) {
    t.ToolActions[i] = MakeToolAction(t.ToolGroup, toolNames[i], kToolKeys[i], true);
    t.Menu->addAction(t.ToolActions[i]);
    t.Bar->addAction(t.ToolActions[i]);
  }
  t.ToolActions[0]->setChecked(true);
  t.Menu->addSeparator();
  t.Bar->addSeparator();
  t.SizeGroup = new QActionGroup(this);
  for (std::size_t i = 0; i < t.SizeActions.size(); ++i) {
    t.SizeActions[i] = MakeToolAction(t.SizeGroup, "BrushSize", kSizeKeys[i], true);
    t.SizeActions[i]->setObjectName(QStringLiteral("BrushSize%1").arg(maptools::kBrushSizes[i]));
    t.Menu->addAction(t.SizeActions[i]);
    t.Bar->addAction(t.SizeActions[i]);
  }
  t.SizeActions[0]->setChecked(true);

  t.Menu->addSeparator();
  t.Bar->addSeparator();
  t.CopyAction = MakeToolAction(this, "CopyAction", QKeySequence(Qt::CTRL | Qt::Key_C));
  t.CutAction = MakeToolAction(this, "CutAction", QKeySequence(Qt::CTRL | Qt::Key_X));
  t.PasteAction = MakeToolAction(this, "PasteAction", QKeySequence(Qt::CTRL | Qt::Key_V));
  t.RotateAction = MakeToolAction(this, "RotateAction", QKeySequence(Qt::Key_R));
  t.FlipAction = MakeToolAction(this, "FlipAction", QKeySequence(Qt::Key_F));
  for (QAction* action : {t.CopyAction, t.CutAction, t.PasteAction, t.RotateAction, t.FlipAction}) {
    t.Menu->addAction(action);
  }

  t.Menu->addSeparator();
  t.SymmetryMenu = t.Menu->addMenu(QStringLiteral("Symmetrie"));
  t.SymmetryMenu->setObjectName(QStringLiteral("SymmetryMenu"));
  t.SymmetryGroup = new QActionGroup(this);
  for (std::size_t i = 0; i < t.SymmetryActions.size(); ++i) {
    t.SymmetryActions[i] =
        MakeToolAction(t.SymmetryGroup, "Symmetry",
                       QKeySequence(Qt::ALT | static_cast<Qt::Key>(Qt::Key_0 + i)), true);
    t.SymmetryActions[i]->setObjectName(QStringLiteral("Symmetry%1").arg(i));
    t.SymmetryMenu->addAction(t.SymmetryActions[i]);
  }
  t.SymmetryActions[0]->setChecked(true);
  t.SymmetryButton = new QToolButton(t.Bar);
  t.SymmetryButton->setObjectName(QStringLiteral("SymmetryButton"));
  t.SymmetryButton->setMenu(t.SymmetryMenu);
  t.SymmetryButton->setPopupMode(QToolButton::InstantPopup);
  t.Bar->addSeparator();
  t.Bar->addWidget(t.SymmetryButton);

  t.Menu->addSeparator();
  t.Bar->addSeparator();
  t.FitMapAction = MakeToolAction(this, "FitMapAction", QKeySequence(Qt::CTRL | Qt::Key_Home));
  t.GridAction = MakeToolAction(this, "GridAction", QKeySequence(Qt::Key_G), true);
  t.Menu->addActions({t.FitMapAction, t.GridAction});
  t.Bar->addActions({t.FitMapAction, t.GridAction});
  t.CancelAction = MakeToolAction(this, "CancelAction", QKeySequence(Qt::Key_Escape));
  addAction(t.CancelAction);

  t.CellLabel = new QLabel(this);
  t.CellLabel->setObjectName(QStringLiteral("CellStatus"));
  t.ToolLabel = new QLabel(this);
  t.ToolLabel->setObjectName(QStringLiteral("ToolStatus"));
  statusBar()->setObjectName(QStringLiteral("StatusBar"));
  statusBar()->addWidget(t.CellLabel, 1);
  statusBar()->addPermanentWidget(t.ToolLabel);

  // The button shows whether object mode is on.
  Button1->setCheckable(true);
  mCaptions.Follow(t.Menu, [this](TLanguage) { ApplyToolLanguage(); });
}

void TVortEditor::BindTools() {
  TToolState& t = *mTools;
  const auto guarded = [this](QAction* action, std::function<void()> handler) {
    connect(action, &QAction::triggered, this,
            [handler = std::move(handler)] { platform::RunGuarded(handler); });
  };
  for (std::size_t i = 0; i < t.ToolActions.size(); ++i) {
    guarded(t.ToolActions[i], [this, i] {
      TToolState& tools = *mTools;
      tools.Tool = maptools::kTools[i];
      tools.Pasting = false;
      tools.Selection.reset();
      ObjectMode = false;
      UpdateStatusBar();
    });
  }
  for (std::size_t i = 0; i < t.SizeActions.size(); ++i) {
    guarded(t.SizeActions[i], [this, i] {
      mTools->BrushSize = maptools::kBrushSizes[i];
      UpdateStatusBar();
    });
  }
  for (std::size_t i = 0; i < t.SymmetryActions.size(); ++i) {
    guarded(t.SymmetryActions[i], [this, i] {
      mTools->Symmetry = kSymmetries[i];
      ApplyToolLanguage();
    });
  }
  guarded(t.CopyAction, [this] {
    if (mTools->Selection) {
      mTools->Clipboard = TCellClipboard::Copy(mDocument->Map(), *mTools->Selection);
    }
  });
  guarded(t.CutAction, [this] {
    if (mTools->Selection) {
      const TCellRect area = *mTools->Selection;
      mTools->Clipboard = TCellClipboard::Copy(mDocument->Map(), area);
      mDocument->ClearCells(mTools->Symmetry, area);
    }
  });
  guarded(t.PasteAction, [this] {
    if (!mTools->Clipboard.Empty()) {
      mTools->Pasting = true;
      mTools->Selection.reset();
      ObjectMode = false;
      UpdateStatusBar();
    }
  });
  guarded(t.RotateAction, [this] { mTools->Clipboard.Rotate(); });
  guarded(t.FlipAction, [this] { mTools->Clipboard.Flip(); });
  guarded(t.CancelAction, [this] {
    mTools->Pasting = false;
    mTools->Selection.reset();
    mTools->Anchor.reset();
    UpdateStatusBar();
  });
  guarded(t.FitMapAction, [this] { FitMap(); });
  guarded(t.GridAction, [this] { mTools->Grid = mTools->GridAction->isChecked(); });
  connect(mDocument, &TMapDocument::MapChanged, this, [this] { UpdateStatusBar(); });
}

void TVortEditor::ApplyToolLanguage() {
  TToolState& t = *mTools;
  const TLanguage language = mCaptions.Language();
  t.Menu->setTitle(TText{"Werkzeuge", "Tools"}.In(language));
  t.Bar->setWindowTitle(t.Menu->title());
  const auto describe = [](QAction* action, const QString& text, const QString& hint) {
    action->setText(text);
    const QString key = action->shortcut().toString(QKeySequence::NativeText);
    action->setToolTip(QStringLiteral("%1 (%2)").arg(hint, key));
  };
  for (std::size_t i = 0; i < t.ToolActions.size(); ++i) {
    describe(t.ToolActions[i], tooltexts::ToolName(maptools::kTools[i], language),
             tooltexts::ToolHint(maptools::kTools[i], language));
  }
  for (std::size_t i = 0; i < t.SizeActions.size(); ++i) {
    const QString text =
        TText{"Pinsel %1 × %1", "Brush %1 × %1"}.In(language).arg(maptools::kBrushSizes[i]);
    describe(t.SizeActions[i], text, text);
    // The bar is short of room; the menu says what the numbers are.
    t.SizeActions[i]->setIconText(QStringLiteral("%1 × %1").arg(maptools::kBrushSizes[i]));
  }
  const struct {
    QAction* action;
    TText text;
    TText hint;
  } items[] = {
      {t.CopyAction, {"Kopieren", "Copy"}, {"kopiert die Auswahl", "copies the selection"}},
      {t.CutAction,
       {"Ausschneiden", "Cut"},
       {"kopiert die Auswahl und leert ihre Felder", "copies the selection and empties its cells"}},
      {t.PasteAction,
       {"Einfügen", "Paste"},
       {"die Kopie folgt dem Zeiger; ein Klick setzt sie ab, Esc beendet",
        "the copy follows the pointer; a click puts it down, Esc ends"}},
      {t.RotateAction,
       {"Kopie drehen", "Rotate copy"},
       {"dreht die Kopie um eine Vierteldrehung", "turns the copy a quarter turn"}},
      {t.FlipAction,
       {"Kopie spiegeln", "Flip copy"},
       {"spiegelt die Kopie links/rechts", "mirrors the copy left/right"}},
      {t.FitMapAction,
       {"Karte einpassen", "Fit map"},
       {"zeigt die ganze Karte; Strg+Mausrad zoomt zum Zeiger",
        "shows the whole map; Ctrl+wheel zooms towards the pointer"}},
      {t.GridAction,
       {"Raster", "Grid"},
       {"zeigt die Umrisse der Felder", "shows the outlines of the cells"}},
  };
  for (const auto& item : items) {
    describe(item.action, item.text.In(language), item.hint.In(language));
  }
  t.SymmetryMenu->setTitle(TText{"Symmetrie", "Symmetry"}.In(language));
  for (std::size_t i = 0; i < t.SymmetryActions.size(); ++i) {
    const QString name = tooltexts::SymmetryName(kSymmetries[i], language);
    describe(t.SymmetryActions[i], name, name);
  }
  t.SymmetryButton->setText(t.SymmetryMenu->title() + QStringLiteral(": ") +
                            tooltexts::SymmetryName(t.Symmetry, language));
  t.SymmetryButton->setToolTip(TText{"wiederholt jede Änderung auf den symmetrischen Feldern",
                                     "repeats every change on the symmetric cells"}
                                   .In(language));
  UpdateStatusBar();
}

void TVortEditor::UpdateStatusBar() {
  const TToolState& t = *mTools;
  const TLanguage language = mCaptions.Language();
  t.CellLabel->setText(tooltexts::CellStatus(mDocument->Map(), t.Hover, language));
  t.ToolLabel->setText(tooltexts::ToolStatus(mDocument->Map(), t.Pasting ? TTool::Select : t.Tool,
                                             t.BrushSize, ObjectMode, t.Symmetry, language));
  if (t.Pasting && !ObjectMode) {
    t.ToolLabel->setText(t.ToolLabel->text().replace(tooltexts::ToolName(TTool::Select, language),
                                                     t.PasteAction->text()));
  }
  Button1->setChecked(ObjectMode);
}

void TVortEditor::ToolPress(Qt::KeyboardModifiers shift) {
  TToolState& t = *mTools;
  const std::optional<TCellPos> cell = CellOfSelectionName(mDocument->MapSize(), PickedName);
  t.Hover = cell;
  t.Pressed = true;
  t.Anchor = cell;
  t.Last.reset();
  t.ObjectPending = false;
  const bool eyedropper =
      shift.testFlag(Qt::AltModifier) || (t.Tool == TTool::Eyedropper && !ObjectMode && !t.Pasting);
  if (eyedropper) {
    t.Pressed = false;
    if (cell) {
      TakePaintOf(*cell);
    }
    return;
  }
  if (ObjectMode) {
    t.ObjectPending = true;
  }
  ToolMove();
  if (!cell) {
    return;
  }
  if (t.Pasting) {
    mDocument->Paste(t.Symmetry, t.Clipboard, *cell);
  } else if (t.Tool == TTool::BucketFill && !ObjectMode) {
    const std::string texture = SelectedTexture();
    if (!texture.empty()) {
      mDocument->BucketFill(t.Symmetry, *cell,
                            {texture, static_cast<std::uint8_t>(SelectedFieldType())});
    }
  }
}

void TVortEditor::ToolMove() {
  TToolState& t = *mTools;
  const std::optional<TCellPos> cell = CellOfSelectionName(mDocument->MapSize(), PickedName);
  t.Hover = cell;
  UpdateStatusBar();
  if (!t.Pressed || !PaintActive || !cell) {
    return;
  }
  if (ObjectMode) {
    // One object per click, on the first cell the press reaches.
    if (t.ObjectPending) {
      t.ObjectPending = false;
      const std::string object = SelectedObject();
      if (!object.empty()) {
        mDocument->PlaceObject(t.Symmetry, *cell, object);
      }
    }
    return;
  }
  if (t.Pasting) {
    return;
  }
  if (!t.Anchor) {
    t.Anchor = cell;
  }
  const TCellPos from = t.Last.value_or(*cell);
  t.Last = cell;
  if (t.Tool == TTool::Select) {
    t.Selection = TCellRect::Between(*t.Anchor, *cell);
  } else if (t.Tool == TTool::Brush) {
    const std::string texture = SelectedTexture();
    if (!texture.empty()) {
      // Every cell between two samples of the pointer, so a fast drag leaves no gap; one press of
      // the button is one undo step.
      mDocument->PaintLine(t.Symmetry, from, *cell, t.BrushSize,
                           {texture, static_cast<std::uint8_t>(SelectedFieldType())}, mStroke);
    }
  }
}

void TVortEditor::ToolRelease() {
  TToolState& t = *mTools;
  if (!t.Pressed) {
    return;
  }
  t.Pressed = false;
  const bool rectangle = t.Tool == TTool::Rectangle && !ObjectMode && !t.Pasting;
  if (rectangle && PaintActive && t.Anchor && t.Last) {
    const std::string texture = SelectedTexture();
    if (!texture.empty()) {
      const TCellRect area = TCellRect::Between(*t.Anchor, *t.Last);
      mDocument->PaintRectangle(t.Symmetry, area,
                                {texture, static_cast<std::uint8_t>(SelectedFieldType())});
    }
  }
  t.Anchor.reset();
  t.Last.reset();
}

void TVortEditor::TakePaintOf(TCellPos cell) {
  const maptools::TPaint paint = maptools::TakePaint(mDocument->Map(), cell);
  for (int row = 0; row < TextureListView->count(); ++row) {
    if (TextureCaption(row) == paint.Texture) {
      TextureListView->setCurrentRow(row);
      break;
    }
  }
  if (QAbstractButton* item = FieldTypeButtons->button(paint.FieldType)) {
    item->setChecked(true);
  }
}

void TVortEditor::DeleteSelectedObjects() {
  const TCellRect area = *mTools->Selection;
  mDocument->DeleteObjects(mTools->Symmetry, area);
}

void TVortEditor::DrawToolOverlay() {
  const TToolState& t = *mTools;
  if (t.Grid) {
    overlay::DrawCellGrid(mDocument->MapSize());
  }
  if (t.Selection) {
    DrawOutline(*t.Selection, mDocument->MapSize(), kSelectionColour);
  }
  if (t.Pasting && t.Hover && !ObjectMode) {
    DrawOutline(t.Clipboard.PlacedAt(*t.Hover), mDocument->MapSize(), kPasteColour);
  } else if (t.Tool == TTool::Rectangle && t.Pressed && PaintActive && t.Anchor && t.Last) {
    DrawOutline(TCellRect::Between(*t.Anchor, *t.Last), mDocument->MapSize(), kRectangleColour);
  }
}

bool TVortEditor::ZoomAtPointer(QPoint mousePos, bool nearer) {
  const QPoint local = OpenGLViewWindow->ToDevicePixels(OpenGLViewWindow->mapFromGlobal(mousePos));
  if (!PointerInsideView(local)) {
    return false;
  }
  const TViewCamera zoomed = viewfit::ZoomTowards(
      TViewCamera{CameraDistance, CameraTilt, ScrollX, ScrollZ}, mDocument->MapSize(), ViewWidth(),
      ViewHeight(), {static_cast<double>(local.x()), static_cast<double>(local.y())},
      nearer ? kZoomNearer : kZoomFarther);
  CameraDistance = zoomed.Distance;
  ScrollX = zoomed.ScrollX;
  ScrollZ = zoomed.ScrollZ;
  return true;
}

void TVortEditor::FitMap() {
  const TViewCamera fitted =
      viewfit::FitMap(TViewCamera{CameraDistance, CameraTilt, ScrollX, ScrollZ},
                      mDocument->MapSize(), ViewWidth(), ViewHeight());
  CameraDistance = fitted.Distance;
  ScrollX = fitted.ScrollX;
  ScrollZ = fitted.ScrollZ;
}
