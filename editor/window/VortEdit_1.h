#pragma once

// The editor's main window: the 3D view of the map, the texture and field-type palettes below it,
// and on the right the object browser with its preview and the map's properties.

#include "editor/window/VortEdit_Captions.h"
#include "editor/window/VortEdit_GLWindow.h"
#include "game/Camera.h"
#include "game/Symmetry.h"
#include "render/GLContext.h"

#include <QMainWindow>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QAction;
class QButtonGroup;
class QCheckBox;
class QFileDialog;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QMenu;
class QPixmap;
class QPushButton;
class QSplitter;
class QTabWidget;
class QTimer;
class QWidget;

class TEditorPanel;
class TFieldTypeLegend;
class TLiveContent;
class THelpWindow;
class TMapDocument;
class TPaletteSearch;
class TPaletteUse;
class TSplashScreen;
class TStatusLine;
class TThumbnailLoader;
class TToolBar;
class TToolHost;
class TToolManager;
class TViewMenu;
struct TMapChange;
struct TVortEditorTestAccess;

// Globals of the editor, touched only on the user-interface thread.
extern int CameraTilt;    // degrees about the x axis; 90 looks straight down
extern bool PaintActive;  // the left button went down over the view: the edit step applies the tool
extern bool RightButtonDown;  // drag scrolling is on
extern int MouseX;            // last pointer position over the view, in device pixels
extern int MouseY;
extern int ScrollAnchorX;  // pointer position where drag scrolling started
extern int ScrollAnchorY;
extern std::unique_ptr<render::GLDevice> ViewDC;     // the main view's surface
extern std::unique_ptr<render::GLContext> ViewRC;    // the main view's rendering context
extern std::unique_ptr<render::GLDevice> PreviewDC;  // unset while the object preview is off
extern std::unique_ptr<render::GLContext> PreviewRC;
extern bool ObjectPreviewEnabled;
// The map's file, kept up to date by the document: Save writes it without asking; empty: Save
// asks for a name.
extern QString CurrentMapFile;

class TVortEditor : public QMainWindow {
  Q_OBJECT

 public:
  // Where the program's folders are and what the command line said.
  struct StartOptions {
    std::string ProgramFolder;
    QStringList Arguments;       // without the program name
    QString MapFile{};           // opened at start as Open opens it; empty: the start map
    QString UserSettingsFile{};  // the editor's own settings (recent maps); empty: the user's usual
                                 // place
    int AutoSaveIntervalMs = 2 * 60 * 1000;  // 0: no autosave
    // The folders whose textures and models the editor loads, in order (a later folder's file
    // wins); empty: ProgramFolder alone.
    std::vector<std::string> AssetFolders{};
    std::string MapsFolder{};  // where Open and Save start; empty: "maps" in ProgramFolder
  };

  // Builds the window and runs FormCreate; progress goes to the splash when there is one.
  explicit TVortEditor(StartOptions options, TSplashScreen* splash = nullptr);
  ~TVortEditor() override;

  TVortEditor(const TVortEditor&) = delete;
  TVortEditor& operator=(const TVortEditor&) = delete;

  // Palettes (VortEdit_1_Palettes.cpp).
  void UpDateTexturePreview();
  void UpDateObjectList();
  // Applies the captions of one language ("GER" or "ENG"); any other name is only stored
  // (VortEdit_1_Language.cpp).
  void SetLanguage(const QString& name);
  // The window's texts in its languages: a control or text made later joins with one Add or
  // Follow.
  TCaptionTable& Captions() { return mCaptions; }

  // One frame of the main view with the tools' and panels' marks over it, shown at once
  // (VortEdit_1_Frame.cpp).
  void RenderMapView();
  // Selection name of the nearest cell under (MouseX, MouseY), or -1 (VortEdit_1_View.cpp).
  std::int32_t PickSelectionName();

  // The view's camera: the perspective camera of the design's fields with the turn, or the map
  // from above (VortEdit_1_Camera.cpp).
  TViewCamera ViewCamera() const;
  // The view's size in device pixels.
  QSize ViewSize() const { return {ViewWidth(), ViewHeight()}; }
  // Turns about the vertical axis through the view's centre; a quarter turn goes on to the next
  // multiple of 90 degrees; north is the turn of the design's camera.
  void TurnView(float degrees);
  void TurnViewQuarter(bool right);
  void FaceNorth();
  // The map from above with an orthographic projection, or back to the perspective view as it
  // was.
  void SetTopDown(bool on);
  bool TopDown() const { return mTopDownOn; }
  // Blocks, bombable blocks, water and holes tinted over the map, with a legend in the status bar
  // (VortEdit_1_ViewOverlays.cpp).
  void SetFieldTypesShown(bool shown);
  bool FieldTypesShown() const { return mFieldTypesShown; }
  // The "Ansicht" menu.
  TViewMenu& ViewMenu() const { return *mViewMenu; }

  // True when the command line asks for the object preview ("-noobjectpreview" turns it off).
  static bool ObjectPreviewRequested(const QStringList& arguments);
  // The first argument that is not a switch: the map to open at start; empty when there is none.
  static QString MapFileArgument(const QStringList& arguments);

  // The map being edited, with its history and file; the window is its view.
  TMapDocument& Document() const { return *mDocument; }
  // The tools with the user's choices for them, their bar and menu, and the status bar
  // (VortEdit_1_Tools.cpp).
  TToolManager& Tools() const { return *mTools; }
  TToolBar& ToolBar() const { return *mToolBar; }
  TStatusLine& StatusLine() const { return *mStatusLine; }
  // The docked panel of this kind; null when there is none.
  template <class Panel>
  Panel* FindPanel() const {
    for (TEditorPanel* panel : mPanels) {
      if (auto* found = qobject_cast<Panel*>(panel)) {
        return found;
      }
    }
    return nullptr;
  }

  // --- Components, named as the window's design names them. Qt parents own them. ---
  QWidget* TexManagerPanel = nullptr;
  QGroupBox* FieldTypeRadio = nullptr;
  QButtonGroup* FieldTypeButtons = nullptr;  // the radio group's items, ids 0..4
  QListWidget* TextureListView = nullptr;
  QSplitter* Splitter1 = nullptr;
  QWidget* Panel1 = nullptr;
  QTabWidget* PageControl1 = nullptr;
  QWidget* TabSheet1 = nullptr;
  QWidget* ObjectPreview = nullptr;  // container of the preview's OpenGL window
  QGroupBox* ObjectGroupBox = nullptr;
  QListWidget* ObjectList = nullptr;
  QPushButton* Button1 = nullptr;
  QPushButton* Button2 = nullptr;
  QPushButton* Button3 = nullptr;
  QWidget* TabSheet2 = nullptr;
  QGroupBox* MapPropertyBox = nullptr;
  QLabel* Label1 = nullptr;
  QLineEdit* MapSizeEdit = nullptr;
  QPushButton* Button4 = nullptr;
  QLabel* Label2 = nullptr;
  QLineEdit* MapAuthor = nullptr;
  QGroupBox* EffectBox = nullptr;
  QCheckBox* WaterPlaneCheckBox = nullptr;
  QCheckBox* RainCheckBox = nullptr;
  QCheckBox* SnowCheckBox = nullptr;
  QCheckBox* UnderWaterCheckBox = nullptr;
  QSplitter* Splitter2 = nullptr;
  QWidget* OpenGLView = nullptr;  // container of the main view's OpenGL window
  TOpenGLWindow* OpenGLViewWindow = nullptr;
  TOpenGLWindow* ObjectPreviewWindow = nullptr;

  QTimer* ApplicationEvents1 = nullptr;  // zero-interval timer: the frame loop
  QTimer* MouseScroll = nullptr;         // drag scrolling, every 25 ms
  std::vector<QPixmap> MenuImageList;
  std::vector<QPixmap> TextureList;  // 64 x 64 thumbnails; index = the item's place in the folders
  // The palettes' search, source and order (VortEdit_PaletteSearch.h); children.
  TPaletteSearch* TextureSearch = nullptr;
  TPaletteSearch* ObjectSearch = nullptr;
  QMenu* MapPopUp = nullptr;
  QMenu* TexturePopUp = nullptr;
  QFileDialog* MapOpenDialog = nullptr;
  QFileDialog* MapSaveDialog = nullptr;
  THelpWindow* HelpWindow = nullptr;  // made when the desktop cannot show the manual

  QAction* UndoAction = nullptr;
  QAction* RedoAction = nullptr;
  QMenu* RecentMapsMenu = nullptr;
  // Above "Programm beenden", which stays last: later items of the "Karte" menu go before it
  // (Karte1->insertAction(QuitSeparator, item)).
  QAction* QuitSeparator = nullptr;

  QMenu* Karte1 = nullptr;
  QAction* Neu1 = nullptr;
  QAction* ffnen1 = nullptr;
  QAction* Speichern1 = nullptr;
  QAction* Speichernunter1 = nullptr;
  QAction* Programmbeenden1 = nullptr;
  QMenu* Sprache1 = nullptr;
  QAction* Deutsch1 = nullptr;
  QAction* English1 = nullptr;
  QMenu* Hilfe1 = nullptr;
  QAction* Anleitung1 = nullptr;
  QAction* Info1 = nullptr;
  QMenu* Startpunktplatzieren1 = nullptr;
  QAction* Spieler11 = nullptr;
  QAction* Spieler21 = nullptr;
  QAction* Spieler31 = nullptr;
  QAction* Spieler41 = nullptr;
  QAction* RandmitTexturfllen1 = nullptr;
  QAction* SpielfeldmitTexturfllen1 = nullptr;
  QAction* AlsHintergrundfestlegen1 = nullptr;

  // --- Event handlers, bound as the design binds them. ---
  // The form's life (VortEdit_1.cpp; FormDestroy with the contexts, VortEdit_1_Contexts.cpp).
  void FormCreate();
  void FormClose();
  void FormDestroy();
  // The view's camera and pointer (VortEdit_1_View.cpp). Keys reach the form before the focused
  // control; the form never consumes them.
  void FormKeyDown(int key, Qt::KeyboardModifiers shift);
  void FormKeyPress(QChar key);
  // Wheel turns anywhere over the window, the pointer in screen pixels.
  void FormMouseWheelDown(Qt::KeyboardModifiers shift, QPoint mousePos, bool& handled);
  void FormMouseWheelUp(Qt::KeyboardModifiers shift, QPoint mousePos, bool& handled);
  void OpenGLViewMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
  void OpenGLViewMouseMove(Qt::KeyboardModifiers shift, int x, int y);
  void OpenGLViewMouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
  void MouseScrollTimer();
  // The frame loop (VortEdit_1_Frame.cpp).
  void ApplicationEvents1Idle(bool& done);
  // The objects and map pages, the view's and the palette's pop-up menus (VortEdit_1_Commands.cpp).
  void OpenGLViewDblClick();
  void Button1Click();
  void Button2Click();
  void Button3Click();
  void Button4Click();
  void MapAuthorChange();
  void WaterPlaneCheckBoxClick();
  void UnderWaterCheckBoxClick();
  void SnowCheckBoxClick();
  void RainCheckBoxClick();
  void Spieler11Click();
  void Spieler21Click();
  void Spieler31Click();
  void Spieler41Click();
  void RandmitTexturfllen1Click();
  void SpielfeldmitTexturfllen1Click();
  void AlsHintergrundfestlegen1Click();
  // The "Karte" menu (VortEdit_1_MapCommands.cpp; undo and redo in VortEdit_1_DocumentView.cpp).
  void Neu1Click();
  void ffnen1Click();
  void Speichern1Click();
  void Speichernunter1Click();
  void Programmbeenden1Click();
  // New's question before the map is given up; false when the answer is No.
  bool AskDiscardMap();
  void UndoClick();
  void RedoClick();
  // Language and help (VortEdit_1_Language.cpp).
  void Deutsch1Click();
  void English1Click();
  void Anleitung1Click();
  void Info1Click();

  // Selections of the palettes, as the bytes the map stores; empty when nothing is selected
  // (VortEdit_1.cpp).
  std::string SelectedTexture() const;
  std::string SelectedObject() const;
  // Caption bytes of texture palette item `index`, or empty when there is no such item.
  std::string TextureCaption(int index) const;
  int SelectedFieldType() const;

  const std::string& ProgramFolder() const { return mOptions.ProgramFolder; }
  std::vector<std::string> AssetFolders() const;
  // Frames drawn so far (tests wait on it).
  std::int64_t FrameCount() const { return mFrameCount; }
  // Times the loop gave freed memory back, once after each pause of input (tests wait on it).
  std::int64_t MemoryReturns() const { return mMemoryReturns; }
  // Has the next frame drawn although nothing the frame loop watches has changed.
  void InvalidateView() {
    mViewInvalid = true;
    mExplosionsMayRun = true;
  }
  // Has the object preview drawn again: its model changed.
  void InvalidatePreview() { mPreviewInvalid = true; }
  // True while textures or thumbnails that start-up or a change of the folders asked for are
  // still being made (VortEdit_1_Loading.cpp).
  bool Loading() const;

 signals:
  // The turn or the top-down view changed.
  void ViewChanged();

 protected:
  void closeEvent(QCloseEvent* event) override;
  // Marks the view for a new frame on input and on window changes.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  friend struct TVortEditorTestAccess;

  // The window's design (VortEdit_1_Layout.cpp).
  void BuildLayout();
  void BuildSidePanel();
  void BuildPalette();
  void BuildMenus();
  void BuildPopUps();
  void BuildDialogs();
  void BuildFieldTypeRadio();
  void BuildObjectsPage();
  void BuildMapPage();
  // The captions of both languages (VortEdit_1_Language.cpp).
  void BuildCaptionTable();
  // The handlers bound to their controls (VortEdit_1.cpp).
  void BindEvents();

  // The tools (VortEdit_1_Tools.cpp): the tool manager with the palettes lent to it, its bar,
  // menu and status bar, and the palettes' use of the map.
  void BuildTools();
  // Whether an asset file lies in the user's own folder rather than the pack
  // (VortEdit_1_Palettes.cpp); never when the two are one folder.
  bool FromUserFolder(const std::string& path) const;
  // The cell under the pointer, and the cell the renderer marked in the last frame; none beside
  // the map.
  std::optional<TCellPos> PointerCell() const;
  static std::optional<TCellPos> MarkedCell();

  // Start-up (VortEdit_1.cpp; the contexts in VortEdit_1_Contexts.cpp).
  void CreateContexts();
  void ReportProgress(const QString& text);
  void CompleteFailedStart();
  void BuildStartMap();
  void ReportMissingObjects();

  // The frame loop (VortEdit_1_Frame.cpp).
  void RunFrame();
  // What the view's picture follows besides the map, input and window changes.
  struct TViewWatch {
    TViewCamera camera;
    int width = 0;
    int height = 0;
    std::int32_t picked = -1;
    friend bool operator==(const TViewWatch&, const TViewWatch&) = default;
  };
  TViewWatch WatchView() const;
  // A slice of the textures still to make, then the messages their loads held (while no box of
  // them is open); true while textures are still to make (VortEdit_1_Loading.cpp).
  bool LoadPendingTextures();
  void DrawObjectPreview();
  // Once input has paused for a moment, the memory the frames freed goes back to the system,
  // whether the view rests or animates; `now` is the pass's counter reading.
  void ReturnMemoryWhenQuiet(std::int64_t now);
  void DrawPreviewScene();

  // The tools' keys and pop-up menu (VortEdit_1_Commands.cpp).
  void DeleteKeyDown();
  void PlaceStartPoint(std::uint8_t player);

  // The camera's parts (VortEdit_1_Camera.cpp): the camera taken back into the fields it came
  // from; an opened map seen whole from above; the zoom steps of the top-down view (false in the
  // perspective view); a right-drag's scroll along the view's own directions; the middle button
  // dragged sideways turns the view.
  void TakeCamera(const TViewCamera& camera);
  void FollowOpenedMapFromAbove();
  bool ZoomFromAbove(bool farther);
  void ScrollView(double right, double down);
  void ResetScroll();
  void BeginOrbit(int x);
  void Orbit(int x);
  void EndOrbit();

  // The "Ansicht" menu and the view's own marks (VortEdit_1_ViewOverlays.cpp).
  void BuildViewMenu();
  void DrawViewOverlays() const;

  // The view (VortEdit_1_View.cpp).
  void SetViewCursor(Qt::CursorShape shape);
  // Ctrl+wheel; false when the pointer is not over the view.
  bool ZoomAtPointer(QPoint mousePos, bool nearer);
  void FitMap();
  bool PointerInsideView(QPoint p) const;  // p in the view's device pixels
  // Width and height of the view's client area in device pixels.
  int ViewWidth() const;
  int ViewHeight() const;

  // The window as the document's view (VortEdit_1_DocumentView.cpp): caption, menu state and the
  // controls of the map page follow the document.
  void BindDocument();
  // The controls that show the map's size and settings follow every change of the map; their
  // handlers do not run, as the map already holds what they show.
  void FollowMap(const TMapChange& change);
  // An opened map is shown from the start camera distance, without scrolling.
  void FollowOpenedMap();
  // The author box's text at start; it stands for an empty author and never enters the map.
  static QString AuthorPlaceholder();
  void UpdateCaption();

  // The panels (VortEdit_1_Panels.cpp): docked beside the view, hidden until asked for; the view
  // goes to the cell a panel chose and shows the panels' marks.
  void BuildPanels();
  void ShowCell(std::int32_t x, std::int32_t z);
  void DrawPanelMarks() const;

  // The document's commands (VortEdit_1_MapCommands.cpp, VortEdit_1_Document.cpp): the dialogs
  // and questions around opening and saving, recent maps, the recovery offer at start.
  bool SaveDocument();
  // Asks whether to save a modified map; false when the command that asks is to be cancelled.
  bool ConfirmDiscardOrSave();
  void RebuildRecentMenu();
  void OpenRecentMap(const QString& fileName);
  void ShowAutoSaveFailure(const QString& recoveryFile, const QString& reason);
  void OpenStartDocument();
  void OfferRecovery(const QString& recoveryFile);
  QString MapsFolder() const;

  // The private fields of the form; object mode is the tools' (TToolState::ObjectMode).
  int CameraDistance = 40;
  float ScrollX = 0.0f;
  float ScrollZ = 0.0f;
  QString Language;
  // The turn of both views, and the top-down view's own camera.
  float mTurn = 0.0f;
  bool mTopDownOn = false;
  bool mTopDownFitted = false;  // the top-down view has shown the whole map once
  TViewCamera mTopDownCamera{.TopDown = true};
  struct TOrbit {
    int anchorX = 0;
    float startTurn = 0;
  };
  std::optional<TOrbit> mOrbit;  // while the middle button turns the view
  bool mFieldTypesShown = false;
  std::unique_ptr<TViewMenu> mViewMenu;
  std::unique_ptr<TFieldTypeLegend> mFieldTypeLegend;

  StartOptions mOptions;
  TCaptionTable mCaptions;
  TSplashScreen* mSplash = nullptr;  // not owned; only during FormCreate
  std::int64_t mFrameCount = 0;
  bool mDestroyed = false;
  // The frame loop draws only when the picture can change (VortEdit_1_Frame.cpp).
  bool mViewInvalid = true;
  // Frames still to draw after the window changed: the software drivers take a new window size
  // only after the frame that follows it, which they draw at the old size.
  int mWindowFramesDue = 2;
  // False once a look found no explosion: none starts until the map changes, so the loop at rest
  // does not scan every cell of a big map ten times a second.
  bool mExplosionsMayRun = true;
  bool mPreviewInvalid = true;
  TViewWatch mDrawnView;
  std::string mPreviewedObject;
  bool mShowingHeldMessages = false;
  bool mTexturesArrived = false;  // for names a model holds, not shown yet
  std::int64_t mLastArrivalShown = 0;
  TThumbnailLoader* mThumbnails = nullptr;  // a child
  std::int64_t mLastFrameStart = 0;
  std::int64_t mLastInput = 0;   // counter reading of the last input or window change
  bool mMemoryReturned = false;  // since the last input
  std::int64_t mMemoryReturns = 0;

  TMapDocument* mDocument = nullptr;  // a child: goes with the window
  std::unique_ptr<TToolHost> mToolHost;
  TToolManager* mTools = nullptr;  // a child
  std::unique_ptr<TToolBar> mToolBar;
  std::unique_ptr<TStatusLine> mStatusLine;
  TPaletteUse* mPaletteUse = nullptr;  // a child
  // The user's folder watched (VortEdit_LiveContent.h); a child, made once start-up has loaded.
  TLiveContent* mLiveContent = nullptr;
  std::vector<TEditorPanel*> mPanels;  // children, docked
};
