// The main window's life: creation with the start-up sequence, event binding, closing.

#include "editor/window/VortEdit_1.h"

#include "editor/document/MapDocument.h"
#include "editor/document/RecentMaps.h"
#include "editor/tools/ToolManager.h"
#include "editor/window/VortEdit_FieldTypeLegend.h"
#include "editor/window/VortEdit_KeyPreview.h"
#include "editor/window/VortEdit_LiveContent.h"
#include "editor/window/VortEdit_Preferences.h"
#include "editor/window/VortEdit_Splash.h"
#include "editor/window/VortEdit_StatusLine.h"
#include "editor/window/VortEdit_ToolBar.h"
#include "editor/window/VortEdit_ViewMenu.h"

#include "game/FusewickGlobal.h"
#include "game/FusewickMapOps.h"
#include "game/ObjectLibrary.h"
#include "game/SceneAssets.h"
#include "game/ViewFrame.h"
#include "platform/Codepage.h"
#include "platform/Directory.h"
#include "platform/EventGuard.h"
#include "platform/Exceptions.h"
#include "platform/GameFolder.h"
#include "platform/Language.h"
#include "platform/MessageBox.h"
#include "platform/PerformanceCounter.h"
#include "render/FusewickTextureManager.h"
#include "render/GLContext.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTimer>

#include <cerrno>
#include <span>

int CameraTilt = 90;
bool PaintActive = false;
bool RightButtonDown = false;
int MouseX = 0;
int MouseY = 0;
int ScrollAnchorX = 0;
int ScrollAnchorY = 0;
std::unique_ptr<render::GLDevice> ViewDC;
std::unique_ptr<render::GLContext> ViewRC;
std::unique_ptr<render::GLDevice> PreviewDC;
std::unique_ptr<render::GLContext> PreviewRC;
bool ObjectPreviewEnabled = true;
QString CurrentMapFile;

namespace {

constexpr std::int32_t kStartMapSize = 21;
const char* const kNoPreviewSwitch = "-noobjectpreview";

// The editor's globals start afresh with every main window.
void ResetEditorGlobals() {
  CameraTilt = 90;
  PaintActive = false;
  RightButtonDown = false;
  MouseX = 0;
  MouseY = 0;
  ScrollAnchorX = 0;
  ScrollAnchorY = 0;
  ObjectPreviewEnabled = true;
  CurrentMapFile.clear();
}

void ChangeToFolder(const std::string& folder) {
  if (!QDir::setCurrent(QString::fromStdString(folder))) {
    throw platform::InOutErrorFromErrno(ENOENT);
  }
}

std::string ItemBytes(const QListWidgetItem* item) {
  return item == nullptr ? std::string() : item->data(Qt::UserRole).toByteArray().toStdString();
}

}  // namespace

TVortEditor::TVortEditor(StartOptions options, TSplashScreen* splash)
    : mOptions(std::move(options)), mSplash(splash) {
  ResetEditorGlobals();
  // No cell is marked until the pointer has been over the view.
  PickedName = -1;
  // A relative map name means the folder the program was started in, which start-up leaves.
  if (!mOptions.MapFile.isEmpty()) {
    mOptions.MapFile = recentmaps::NormalisedPath(mOptions.MapFile);
  }
  mDocument = new TMapDocument(Map, CurrentMapFile,
                               TMapDocument::Places{MapsFolder(), mOptions.UserSettingsFile}, this);
  BuildLayout();
  BuildTools();
  BuildPanels();
  BuildViewMenu();
  BindEvents();
  RebuildRecentMenu();
  new TKeyPreview(*this, {OpenGLViewWindow, ObjectPreviewWindow},
                  {[this](int key, Qt::KeyboardModifiers shift) { FormKeyDown(key, shift); },
                   [this](QChar key) { FormKeyPress(key); },
                   [this](bool down, Qt::KeyboardModifiers shift, QPoint mousePos) {
                     bool handled = false;
                     if (down) {
                       FormMouseWheelDown(shift, mousePos, handled);
                     } else {
                       FormMouseWheelUp(shift, mousePos, handled);
                     }
                     return handled;
                   }});

  // An error ends the start-up sequence at its step and is reported; the window still opens and
  // works with what the steps before it made.
  bool started = false;
  platform::RunGuarded([&] {
    FormCreate();
    started = true;
  });
  if (!started) {
    CompleteFailedStart();
  }
  mSplash = nullptr;
  // The frame loop draws when something may have changed the picture.
  QCoreApplication::instance()->installEventFilter(this);
  connect(mDocument, &TMapDocument::MapChanged, this, [this] { InvalidateView(); });
  ApplicationEvents1->start();
  MouseScroll->start();
  mDocument->SetAutoSaveInterval(mOptions.AutoSaveIntervalMs);
  platform::RunGuarded([this] { RestorePreferences(*this); });
  // Once the window is up, so that a question about a recovery file is not hidden by the splash.
  QTimer::singleShot(0, this, [this] { platform::RunGuarded([this] { OpenStartDocument(); }); });
}

TVortEditor::~TVortEditor() {
  platform::RunGuarded([this] { RememberPreferences(*this); });
  QCoreApplication::instance()->removeEventFilter(this);
  ApplicationEvents1->stop();
  MouseScroll->stop();
  mDocument->SetAutoSaveInterval(0);
  // The document and the tools go with the widgets, by which time nothing of this window follows
  // them.
  mDocument->disconnect();
  mTools->disconnect();
  platform::RunGuarded([this] { FormDestroy(); });
}

bool TVortEditor::ObjectPreviewRequested(const QStringList& arguments) {
  for (const QString& argument : arguments) {
    if (argument == QLatin1String(kNoPreviewSwitch)) {
      return false;
    }
  }
  return true;
}

void TVortEditor::ReportProgress(const QString& text) {
  if (mSplash != nullptr) {
    mSplash->SetProgress(text);
  }
}

void TVortEditor::FormCreate() {
  ObjectPreviewEnabled = true;
  ObjectPreviewEnabled = ObjectPreviewRequested(mOptions.Arguments);
  PerfFrequency = platform::QueryPerformanceFrequency();
  CameraTilt = 90;
  CameraDistance = 40;
  // The textures are read and decoded while the contexts come up; the palette's first, as its
  // list is built before the others are registered.
  const std::span<const platform::TextureScan> scans(platform::kTextureScans);
  TTextureScans paletteTextures(ScansAcrossFolders(AssetFolders(), scans.first(1), true));
  TTextureScans otherTextures(ScansAcrossFolders(AssetFolders(), scans.subspan(1), true));
  CreateContexts();
  render::ActivateGLContext(*ViewDC, *ViewRC);
  SetUpViewContext();

  ReportProgress(QStringLiteral("Lade Texturen"));
  ChangeToFolder(mOptions.ProgramFolder);
  // A software renderer gains nothing from compressed textures and samples them more slowly.
  const bool compress = !render::SoftwareRenderer();
  // Registered now, made while the window is up (the frame loop) or when a frame first needs them.
  paletteTextures.Defer(compress);
  UpDateTexturePreview();
  otherTextures.Defer(compress);
  ChangeToFolder(mOptions.ProgramFolder);

  ReportProgress(QStringLiteral("Lade 3D-Objekte"));
  LoadObjectFolders(AssetFolders());
  Game.Shadows = true;
  ShowObjects = true;
  ReportProgress(QStringLiteral("Fertig"));
  UpDateObjectList();
  ReportMissingObjects();
  // From here on the user's own folder is watched (the last one; a lone folder is the user's).
  mLiveContent = new TLiveContent(*this, AssetFolders(), AssetFolders().back());
  mLiveContent->NoticeUnreadPictures();
  FieldTypeButtons->button(0)->setChecked(true);
  BuildStartMap();
  // The preview context was created sharing the main context's lists and textures: Qt can
  // share only when a context is created, so that is where the sharing happens.
  Language = QString::fromLatin1(platform::CodeOf(platform::TLanguage::German));
}

void TVortEditor::CompleteFailedStart() {
  // The steps after the failed one that need no context, no texture and no model still run, so
  // the editor has a map to work on; each of them on its own, as one may fail again.
  platform::RunGuarded([] { Game.Shadows = true; });
  platform::RunGuarded([] { ShowObjects = true; });
  platform::RunGuarded([this] {
    UpDateObjectList();
    ReportMissingObjects();
  });
  platform::RunGuarded([this] { FieldTypeButtons->button(0)->setChecked(true); });
  platform::RunGuarded([this] { BuildStartMap(); });
  Language = QString::fromLatin1(platform::CodeOf(platform::TLanguage::German));
}

void TVortEditor::BuildStartMap() {
  TMap map;
  SetMapSize(map, kStartMapSize);
  const int textures = TextureListView->count();
  if (textures == 0) {
    platform::ShowMessage(QStringLiteral(
        "Im Ordner \"textures\" wurde keine Textur (*.jpg) gefunden. Die Karte bleibt ohne "
        "Texturen, und Malen ist erst mit einer Textur möglich."));
  } else if (textures == 1) {
    platform::ShowMessage(QStringLiteral(
        "Im Ordner \"textures\" wurde nur eine Textur (*.jpg) gefunden. Rand und Spielfeld der "
        "Karte erhalten dieselbe Textur."));
  }
  const std::string first = TextureCaption(0);
  const std::string second = textures >= 2 ? TextureCaption(1) : first;
  FillPlayfield(map, first, 0);
  FillBorder(map, second, 1);
  map.Background = first;
  mDocument->StartWith(std::move(map));
}

void TVortEditor::ReportMissingObjects() {
  if (ObjectList->count() == 0) {
    platform::ShowMessage(QStringLiteral(
        "Im Ordner \"3ds/objekte\" wurde kein 3D-Objekt (*.3ds) gefunden. Objekte können nicht "
        "platziert werden."));
  }
}

void TVortEditor::FormClose() { QCoreApplication::quit(); }

void TVortEditor::closeEvent(QCloseEvent* event) {
  bool leave = false;
  platform::RunGuarded([&] { leave = ConfirmDiscardOrSave(); });
  if (!leave) {
    event->ignore();
    return;
  }
  // A clean exit: the recovery file has served its purpose, whether the map was saved or not.
  platform::RunGuarded([this] { mDocument->RemoveRecoveryFile(); });
  platform::RunGuarded([this] { FormClose(); });
  event->accept();
}

std::string TVortEditor::TextureCaption(int index) const {
  return ItemBytes(TextureListView->item(index));
}

std::string TVortEditor::SelectedTexture() const {
  const QList<QListWidgetItem*> selected = TextureListView->selectedItems();
  return selected.isEmpty() ? std::string() : ItemBytes(selected.front());
}

std::string TVortEditor::SelectedObject() const {
  const QList<QListWidgetItem*> selected = ObjectList->selectedItems();
  return selected.isEmpty() ? std::string() : ItemBytes(selected.front());
}

int TVortEditor::SelectedFieldType() const { return FieldTypeButtons->checkedId(); }

void TVortEditor::BindEvents() {
  const auto bind = [this](auto* sender, auto signal, void (TVortEditor::*handler)()) {
    connect(sender, signal, this,
            [this, handler] { platform::RunGuarded([&] { (this->*handler)(); }); });
  };

  connect(OpenGLViewWindow, &TOpenGLWindow::MouseDown, this,
          [this](Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y) {
            platform::RunGuarded([&] { OpenGLViewMouseDown(button, shift, x, y); });
          });
  connect(OpenGLViewWindow, &TOpenGLWindow::MouseMove, this,
          [this](Qt::KeyboardModifiers shift, int x, int y) {
            platform::RunGuarded([&] { OpenGLViewMouseMove(shift, x, y); });
          });
  connect(OpenGLViewWindow, &TOpenGLWindow::MouseUp, this,
          [this](Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y) {
            platform::RunGuarded([&] { OpenGLViewMouseUp(button, shift, x, y); });
          });
  bind(OpenGLViewWindow, &TOpenGLWindow::DblClick, &TVortEditor::OpenGLViewDblClick);
  connect(ApplicationEvents1, &QTimer::timeout, this, [this] { RunFrame(); });
  bind(MouseScroll, &QTimer::timeout, &TVortEditor::MouseScrollTimer);

  bind(Button1, &QPushButton::clicked, &TVortEditor::Button1Click);
  bind(Button2, &QPushButton::clicked, &TVortEditor::Button2Click);
  bind(Button3, &QPushButton::clicked, &TVortEditor::Button3Click);
  bind(Button4, &QPushButton::clicked, &TVortEditor::Button4Click);
  bind(MapAuthor, &QLineEdit::textChanged, &TVortEditor::MapAuthorChange);
  // A check box's handler runs on every change of its state, from a click or from code.
  bind(WaterPlaneCheckBox, &QCheckBox::toggled, &TVortEditor::WaterPlaneCheckBoxClick);
  bind(RainCheckBox, &QCheckBox::toggled, &TVortEditor::RainCheckBoxClick);
  bind(SnowCheckBox, &QCheckBox::toggled, &TVortEditor::SnowCheckBoxClick);
  bind(UnderWaterCheckBox, &QCheckBox::toggled, &TVortEditor::UnderWaterCheckBoxClick);

  bind(Neu1, &QAction::triggered, &TVortEditor::Neu1Click);
  bind(ffnen1, &QAction::triggered, &TVortEditor::ffnen1Click);
  bind(Speichern1, &QAction::triggered, &TVortEditor::Speichern1Click);
  bind(Speichernunter1, &QAction::triggered, &TVortEditor::Speichernunter1Click);
  bind(Programmbeenden1, &QAction::triggered, &TVortEditor::Programmbeenden1Click);
  bind(Deutsch1, &QAction::triggered, &TVortEditor::Deutsch1Click);
  bind(English1, &QAction::triggered, &TVortEditor::English1Click);
  bind(Anleitung1, &QAction::triggered, &TVortEditor::Anleitung1Click);
  bind(Info1, &QAction::triggered, &TVortEditor::Info1Click);
  bind(UndoAction, &QAction::triggered, &TVortEditor::UndoClick);
  bind(RedoAction, &QAction::triggered, &TVortEditor::RedoClick);
  BindDocument();
  bind(Spieler11, &QAction::triggered, &TVortEditor::Spieler11Click);
  bind(Spieler21, &QAction::triggered, &TVortEditor::Spieler21Click);
  bind(Spieler31, &QAction::triggered, &TVortEditor::Spieler31Click);
  bind(Spieler41, &QAction::triggered, &TVortEditor::Spieler41Click);
  bind(RandmitTexturfllen1, &QAction::triggered, &TVortEditor::RandmitTexturfllen1Click);
  bind(SpielfeldmitTexturfllen1, &QAction::triggered, &TVortEditor::SpielfeldmitTexturfllen1Click);
  bind(AlsHintergrundfestlegen1, &QAction::triggered, &TVortEditor::AlsHintergrundfestlegen1Click);

  // The palette's pop-up menu opens with the right button.
  connect(TextureListView, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& position) {
            TexturePopUp->popup(TextureListView->viewport()->mapToGlobal(position));
          });
}
