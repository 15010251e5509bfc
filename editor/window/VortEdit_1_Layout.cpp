// The main window's components: their nesting, sizes and design-time captions.

#include "editor/window/VortEdit_1.h"
#include "editor/window/VortEdit_Controls.h"
#include "editor/window/VortEdit_GenerateDialog.h"
#include "editor/window/VortEdit_Icons.h"
#include "editor/window/VortEdit_PaletteSearch.h"
#include "editor/window/VortEdit_PaletteUse.h"
#include "editor/window/VortEdit_PictureDialog.h"
#include "editor/window/VortEdit_Thumbnail.h"
#include "game/FusewickMapOps.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSplitter>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Builds the editor's main window in code: two nested splitters, the 3D view, the tabbed side
// panel, the texture palette, and then the menus, pop-ups and file dialogs. BuildLayout drives it,
// and its order matters, because the helpers parent their widgets to members that earlier steps
// have set, such as Splitter2 for the side panel and TexManagerPanel for the field types. Most
// sizes are fixed design pixels, but the palette's height and the map size box are measured from
// the desktop's font and style. The widgets are left in members of TVortEditor, through which the
// window's other methods fill and read them.
constexpr int kDesignWidth = 924;
constexpr int kDesignHeight = 682;
constexpr int kPaletteHeight = 96;
constexpr int kSidePanelWidth = 150;
constexpr int kFieldTypeWidth = 150;
constexpr int kSearchWidth = 150;
constexpr int kPreviewHeight = 220;
constexpr int kPreviewMinHeight = 80;
constexpr int kObjectListMinHeight = 48;
constexpr int kThumbnailSize = 64;
constexpr int kScrollInterval = 25;

QSplitter* MakeSplitter(Qt::Orientation orientation, QWidget* parent, const char* name) {
  auto* splitter = new QSplitter(orientation, parent);
  splitter->setObjectName(QString::fromUtf8(name));
  splitter->setHandleWidth(3);
  // Dragging a handle stops at a child's minimum size instead of folding the child away.
  splitter->setChildrenCollapsible(false);
  return splitter;
}

// The menu owns the action it returns, and the item lands at the menu's end, so the order of calls
// is the order on screen.
QAction* MakeAction(QMenu* menu, const char* name, const QString& caption) {
  QAction* action = menu->addAction(caption);
  action->setObjectName(QString::fromUtf8(name));
  return action;
}

// Width of a line edit that shows `text` whole with the cursor after it, in this desktop's font
// and style.
int LineEditWidthFor(const QLineEdit& box, const QString& text) {
  QStyleOptionFrame option;
  option.initFrom(&box);
  // initFrom copies the widget's state, font and palette but not the frame width, which the style
  // needs to add the frame in sizeFromContents.
  option.lineWidth = box.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &box);
  // Qt keeps two pixels beside the text on either side, and one for the cursor.
  constexpr int kTextSpace = 2 * 2 + 1;
  const QMargins margins = box.textMargins();
  // A text 21 pixels wide in a box without text margins needs 21 + 5 = 26 pixels of contents; the
  // style then adds its own frame to that.
  const int contents =
      box.fontMetrics().horizontalAdvance(text) + kTextSpace + margins.left() + margins.right();
  return box.style()
      ->sizeFromContents(QStyle::CT_LineEdit, &option, QSize(contents, box.height()), &box)
      .width();
}

// The height of the fewest whole rows of the palette that is at least `wanted`.
int WholeRowsHeight(QListWidget& palette, int wanted) {
  // A row is as high as an item with a thumbnail and a caption in this desktop's font.
  QPixmap thumbnail(kThumbnailSize, kThumbnailSize);
  // A new pixmap has undefined pixels until it is filled.
  thumbnail.fill(Qt::gray);
  // The palette must still be empty: the sample item is measured and removed as row 0, so with
  // textures already listed the wrong item would be measured and deleted. BuildLayout therefore
  // measures before the list is filled.
  palette.addItem(new QListWidgetItem(QIcon(thumbnail), QStringLiteral("Wg")));
  // The spacing counts above and below the row. The floor of 1 keeps the division below valid if
  // the view gives no usable size hint.
  const int row = std::max(1, palette.sizeHintForRow(0) + 2 * palette.spacing());
  // takeItem hands the item over to the caller, so it has to be deleted here.
  delete palette.takeItem(0);
  const int frame = 2 * palette.frameWidth();
  // Rounds up to whole rows. With wanted 96, a frame of 2 and rows of 100, (94 + 99) / 100 gives 1
  // row and a height of 102; with rows of 90, (94 + 89) / 90 gives 2 rows and 182.
  const int rows = std::max(1, (wanted - frame + row - 1) / row);
  return rows * row + frame;
}

QFileDialog* MakeMapDialog(QWidget* parent, const char* name, const QString& title,
                           QFileDialog::AcceptMode mode) {
  auto* dialog = new QFileDialog(parent, title);
  dialog->setObjectName(QString::fromUtf8(name));
  dialog->setAcceptMode(mode);
  // Opening accepts just a file that exists, while saving must also accept a name that is not on
  // the disk yet.
  dialog->setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile
                                                      : QFileDialog::AnyFile);
  // Added to a name typed without a suffix.
  dialog->setDefaultSuffix(QStringLiteral("vmp"));
  dialog->setNameFilter(QStringLiteral("Vortblast 3D Karte (*.vmp)"));
  return dialog;
}

}  // namespace

// MapAuthor starts with this as its real text, not as Qt's greyed placeholder, so reading the box
// yields it until something replaces it.
QString TVortEditor::AuthorPlaceholder() { return QStringLiteral("karten@vortblast3d.de"); }

// Meant to run once per window: a second call would build a second set of child widgets and
// overwrite the pointers to the first. The members are plain pointers to objects that Qt's parents
// delete.
void TVortEditor::BuildLayout() {
  setObjectName(QStringLiteral("VortEditor"));
  resize(kDesignWidth, kDesignHeight);

  // Bottom palette across the whole width; above it the view and the side panel.
  Splitter1 = MakeSplitter(Qt::Vertical, this, "Splitter1");
  setCentralWidget(Splitter1);
  Splitter2 = MakeSplitter(Qt::Horizontal, Splitter1, "Splitter2");

  OpenGLViewWindow = new TOpenGLWindow();
  OpenGLViewWindow->setObjectName(QStringLiteral("OpenGLViewWindow"));
  // The container takes ownership of the window, which was made without a parent, so nothing else
  // may delete it.
  OpenGLView = QWidget::createWindowContainer(OpenGLViewWindow, Splitter2);
  OpenGLView->setObjectName(QStringLiteral("OpenGLView"));
  OpenGLView->setMinimumSize(16, 16);
  BuildSidePanel();
  // The order of these two calls makes the view index 0 and the side panel index 1, which the
  // stretch factors and sizes below rely on.
  Splitter2->addWidget(OpenGLView);
  Splitter2->addWidget(Panel1);
  // When the window grows, the extra width goes to the view and the side panel keeps its own.
  Splitter2->setStretchFactor(0, 1);
  Splitter2->setStretchFactor(1, 0);
  // That is 774 and 150 pixels at the design width; if the splitter is really another size, Qt
  // shares out the difference.
  Splitter2->setSizes({kDesignWidth - kSidePanelWidth, kSidePanelWidth});

  // Has to come before the height is worked out below, which measures both FieldTypeRadio and
  // TextureListView.
  BuildPalette();
  Splitter1->addWidget(Splitter2);
  Splitter1->addWidget(TexManagerPanel);
  Splitter1->setStretchFactor(0, 1);
  Splitter1->setStretchFactor(1, 0);
  // The palette keeps its design height unless this desktop's font needs more for the five items,
  // and then shows whole rows of textures, none cut off.
  const int wanted = std::max(kPaletteHeight, FieldTypeRadio->sizeHint().height());
  const int paletteHeight = WholeRowsHeight(*TextureListView, wanted);
  // A palette of 102 pixels, for example, leaves 580 of the design height to the view and side
  // panel.
  Splitter1->setSizes({kDesignHeight - paletteHeight, paletteHeight});

  ApplicationEvents1 = new QTimer(this);
  ApplicationEvents1->setObjectName(QStringLiteral("ApplicationEvents1"));
  // An interval of 0 fires as soon as the event loop has handled the events waiting, so once
  // started this timer runs whenever the window is idle. Neither timer is started here.
  ApplicationEvents1->setInterval(0);
  MouseScroll = new QTimer(this);
  MouseScroll->setObjectName(QStringLiteral("MouseScroll"));
  MouseScroll->setInterval(kScrollInterval);

  // Must be filled before BuildMenus, which picks its icons from this list by position.
  MenuImageList = DrawMenuImages();
  BuildMenus();
  BuildPopUps();
  BuildDialogs();
  BuildCaptionTable();
  AddGenerateMapCommand(*this);
  AddSavePictureCommand(*this);
  UpdateCaption();
}

void TVortEditor::BuildSidePanel() {
  Panel1 = new QWidget(Splitter2);
  Panel1->setObjectName(QStringLiteral("Panel1"));
  auto* panelLayout = new QVBoxLayout(Panel1);
  panelLayout->setContentsMargins(0, 0, 0, 0);
  PageControl1 = new QTabWidget(Panel1);
  PageControl1->setObjectName(QStringLiteral("PageControl1"));
  panelLayout->addWidget(PageControl1);
  // The page control has to exist first, as both pages add themselves to it. The order of the
  // calls sets the tab order: objects at 0, map at 1.
  BuildObjectsPage();
  BuildMapPage();
  PageControl1->setCurrentIndex(0);
}

// Lays out the search panel, the texture list and the field types from left to right. The outer
// two have fixed widths, so the list takes up all change in the window's width.
void TVortEditor::BuildPalette() {
  TexManagerPanel = new QWidget(Splitter1);
  TexManagerPanel->setObjectName(QStringLiteral("TexManagerPanel"));
  auto* paletteLayout = new QHBoxLayout(TexManagerPanel);
  paletteLayout->setContentsMargins(0, 0, 0, 0);
  paletteLayout->setSpacing(0);
  TextureListView = new QListWidget(TexManagerPanel);
  TextureListView->setObjectName(QStringLiteral("TextureListView"));
  TextureListView->setViewMode(QListView::IconMode);
  TextureListView->setIconSize(QSize(kThumbnailSize, kThumbnailSize));
  TextureListView->setMovement(QListView::Static);
  // Lays the thumbnails out again when the list is resized, so that the number in a row follows
  // the width.
  TextureListView->setResizeMode(QListView::Adjust);
  TextureListView->setWrapping(true);
  TextureListView->setEditTriggers(QAbstractItemView::NoEditTriggers);
  TextureListView->setSelectionMode(QAbstractItemView::SingleSelection);
  // The list then shows no menu of its own but emits customContextMenuRequested, which a handler
  // has to answer.
  TextureListView->setContextMenuPolicy(Qt::CustomContextMenu);
  // The search works on the list by reference, so the list is made first. The lambda reads
  // mPaletteUse when it is called, not now, because BuildTools sets that member later; it must not
  // be called before then.
  TextureSearch = new TPaletteSearch(
      *TextureListView, TexManagerPanel, "Texture", mCaptions,
      [this](const QListWidgetItem& item) { return mPaletteUse->TextureUse(item); });
  TextureSearch->Panel()->setFixedWidth(kSearchWidth);
  paletteLayout->addWidget(TextureSearch->Panel(), 0);
  paletteLayout->addWidget(TextureListView, 1);
  BuildFieldTypeRadio();
  paletteLayout->addWidget(FieldTypeRadio, 0);
  // UpDateTexturePreview hands its pictures to this loader, so the palette cannot be filled before
  // this point.
  mThumbnails = new TThumbnailLoader(this);
}

void TVortEditor::BuildFieldTypeRadio() {
  FieldTypeRadio = new QGroupBox(QStringLiteral("Feldtyp"), TexManagerPanel);
  FieldTypeRadio->setObjectName(QStringLiteral("FieldTypeRadio"));
  FieldTypeRadio->setFixedWidth(kFieldTypeWidth);
  FieldTypeButtons = new QButtonGroup(FieldTypeRadio);
  auto* layout = new QVBoxLayout(FieldTypeRadio);
  layout->setContentsMargins(6, 0, 2, 0);
  layout->setSpacing(0);
  // The position in this array becomes the button's id and so the field type in the map's terms:
  // TakePaint looks a button up by the paint's FieldType, and type 3 checks the fourth caption.
  // Reordering the captions would change what they stand for.
  const QString captions[] = {QStringLiteral("Boden"), QStringLiteral("Block"),
                              QStringLiteral("Sprengbar"), QStringLiteral("Wasserfläche"),
                              QStringLiteral("Leer")};
  for (int i = 0; i < 5; ++i) {
    auto* item = new QRadioButton(captions[i], FieldTypeRadio);
    item->setObjectName(QStringLiteral("FieldTypeRadioItem%1").arg(i));
    FieldTypeButtons->addButton(item, i);
    layout->addWidget(item);
  }
  // The group is exclusive, so from here on one type stays checked; without this the group would
  // report -1 as its checked id.
  FieldTypeButtons->button(0)->setChecked(true);
}

void TVortEditor::BuildObjectsPage() {
  // Made without a parent, because addTab gives the page to the tab widget.
  TabSheet1 = new QWidget();
  TabSheet1->setObjectName(QStringLiteral("TabSheet1"));
  PageControl1->addTab(TabSheet1, QStringLiteral("Objekte"));
  auto* layout = new QVBoxLayout(TabSheet1);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(2);

  ObjectPreviewWindow = new TOpenGLWindow();
  ObjectPreviewWindow->setObjectName(QStringLiteral("ObjectPreviewWindow"));
  ObjectPreview = QWidget::createWindowContainer(ObjectPreviewWindow, TabSheet1);
  ObjectPreview->setObjectName(QStringLiteral("ObjectPreview"));
  // The design's height while the window has room; on a small screen the preview and then the
  // list give way, so that the window fits.
  ObjectPreview->setMinimumHeight(kPreviewMinHeight);
  ObjectPreview->setMaximumHeight(kPreviewHeight);
  ObjectPreview->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
  layout->addWidget(ObjectPreview, 1);

  ObjectGroupBox = MakeControl<QGroupBox>(TabSheet1, "ObjectGroupBox", QStringLiteral("Auswahl"));
  ObjectGroupBox->setFixedWidth(140);
  ObjectGroupBox->setMaximumHeight(253);
  layout->addWidget(ObjectGroupBox, 0, Qt::AlignLeft);
  // Takes up the height left over once the preview and the group box have reached their maximum
  // heights, so that the controls stay at the top.
  layout->addStretch(0);

  // The list above the three buttons of 133 x 25, 5 pixels apart, as designed; the list gives way
  // on a small screen.
  auto* objects = new QVBoxLayout(ObjectGroupBox);
  // The side margins of 3 and 4 leave 133 of the box's 140 pixels, just the width of the buttons.
  objects->setContentsMargins(3, 2, 4, 6);
  objects->setSpacing(0);
  ObjectList = new QListWidget(ObjectGroupBox);
  ObjectList->setObjectName(QStringLiteral("ObjectList"));
  ObjectList->setMinimumHeight(kObjectListMinHeight);
  objects->addWidget(ObjectList, 1);
  objects->addSpacing(2);
  Button1 =
      MakeControl<QPushButton>(ObjectGroupBox, "Button1", QStringLiteral("Objekt platzieren"));
  Button2 =
      MakeControl<QPushButton>(ObjectGroupBox, "Button2", QStringLiteral("Objekte ausblenden"));
  Button3 =
      MakeControl<QPushButton>(ObjectGroupBox, "Button3", QStringLiteral("Liste aktualisieren"));
  for (QPushButton* button : {Button1, Button2, Button3}) {
    button->setFixedSize(133, 25);
    // The first button already has the 2 pixels below the list as its gap.
    if (button != Button1) {
      objects->addSpacing(5);
    }
    objects->addWidget(button);
  }
  ObjectSearch = new TPaletteSearch(
      *ObjectList, TabSheet1, "Object", mCaptions,
      [this](const QListWidgetItem& item) { return mPaletteUse->ObjectUse(item); });
  ObjectSearch->Panel()->setFixedWidth(140);
  // The group box is at index 1, after the preview, so the search panel goes in at 2 and pushes
  // the stretch to 3. Appending it instead would put it below the stretch.
  layout->insertWidget(layout->indexOf(ObjectGroupBox) + 1, ObjectSearch->Panel(), 0,
                       Qt::AlignLeft);
}

// The controls inside the two group boxes are placed by fixed coordinates relative to their box,
// without a layout, which is why the boxes have fixed sizes.
void TVortEditor::BuildMapPage() {
  TabSheet2 = new QWidget();
  TabSheet2->setObjectName(QStringLiteral("TabSheet2"));
  PageControl1->addTab(TabSheet2, QStringLiteral("Karte"));
  auto* layout = new QVBoxLayout(TabSheet2);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(2);

  MapPropertyBox =
      MakeControl<QGroupBox>(TabSheet2, "MapPropertyBox", QStringLiteral("Eigenschaften"));
  MapPropertyBox->setFixedSize(140, 103);
  layout->addWidget(MapPropertyBox, 0, Qt::AlignLeft);
  Label1 = MakeLabel(MapPropertyBox, "Label1", QStringLiteral("Größe : "), QPoint(6, 18));
  MapSizeEdit = new QLineEdit(QStringLiteral("21"), MapPropertyBox);
  MapSizeEdit->setObjectName(QStringLiteral("MapSizeEdit"));
  // The box shows the largest size whole; the button beside it keeps its right edge.
  const int sizeWidth = std::max(31, LineEditWidthFor(*MapSizeEdit, QString::number(kMaxMapSize)));
  MapSizeEdit->setGeometry(6, 33, sizeWidth, 21);
  // The button gives up the width the size box gains. At 31 pixels the button starts at 42 and is
  // 85 wide; at 40 it starts at 51 and is 76 wide. Both end at 127, in line with the author box
  // below. The width stays positive while sizeWidth is under 116.
  const int buttonLeft = 6 + sizeWidth + 5;
  Button4 = MakeControl<QPushButton>(MapPropertyBox, "Button4", QStringLiteral("Anwenden"),
                                     QRect(buttonLeft, 33, 127 - buttonLeft, 21));
  Label2 = MakeLabel(MapPropertyBox, "Label2", QStringLiteral("Autor :"), QPoint(6, 60));
  MapAuthor = new QLineEdit(AuthorPlaceholder(), MapPropertyBox);
  MapAuthor->setObjectName(QStringLiteral("MapAuthor"));
  MapAuthor->setCursorPosition(0);  // the placeholder shows from its start
  MapAuthor->setGeometry(6, 75, 121, 21);

  EffectBox = MakeControl<QGroupBox>(TabSheet2, "EffectBox", QStringLiteral("Effekte"));
  EffectBox->setFixedSize(140, 94);
  layout->addWidget(EffectBox, 0, Qt::AlignLeft);
  layout->addStretch(1);
  WaterPlaneCheckBox = MakeControl<QCheckBox>(EffectBox, "WaterPlaneCheckBox",
                                              QStringLiteral("Wasser"), QRect(6, 15, 97, 17));
  RainCheckBox = MakeControl<QCheckBox>(EffectBox, "RainCheckBox", QStringLiteral("Regen"),
                                        QRect(6, 33, 97, 17));
  SnowCheckBox = MakeControl<QCheckBox>(EffectBox, "SnowCheckBox", QStringLiteral("Schnee"),
                                        QRect(6, 51, 97, 17));
  UnderWaterCheckBox = MakeControl<QCheckBox>(EffectBox, "UnderWaterCheckBox",
                                              QStringLiteral("Unterwasser"), QRect(6, 69, 97, 17));
}

void TVortEditor::BuildMenus() {
  QMenuBar* bar = menuBar();
  bar->setObjectName(QStringLiteral("MainMenu"));

  Karte1 = bar->addMenu(QStringLiteral("&Karte"));
  Karte1->setObjectName(QStringLiteral("Karte1"));
  Neu1 = MakeAction(Karte1, "Neu1", QStringLiteral("&Neu"));
  ffnen1 = MakeAction(Karte1, "ffnen1", QStringLiteral("&Öffnen"));
  Speichern1 = MakeAction(Karte1, "Speichern1", QStringLiteral("&Speichern"));
  Speichernunter1 = MakeAction(Karte1, "Speichernunter1", QStringLiteral("Speichern &unter"));
  Karte1->addSeparator();
  UndoAction = MakeAction(Karte1, "UndoAction", QStringLiteral("Rückgängig"));
  RedoAction = MakeAction(Karte1, "RedoAction", QStringLiteral("Wiederherstellen"));
  Karte1->addSeparator();
  RecentMapsMenu = Karte1->addMenu(QStringLiteral("Zuletzt geöffnet"));
  RecentMapsMenu->setObjectName(QStringLiteral("RecentMapsMenu"));
  // Nothing has been put into the submenu yet.
  RecentMapsMenu->setEnabled(false);
  // Quit stays last.
  QuitSeparator = Karte1->addSeparator();
  Programmbeenden1 = MakeAction(Karte1, "Programmbeenden1", QStringLiteral("&Programm beenden"));

  Neu1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
  ffnen1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
  Speichern1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
  Speichernunter1->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
  Programmbeenden1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
  UndoAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
  // Both key combinations trigger redo; the menu shows the first.
  RedoAction->setShortcuts(
      {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});

  Sprache1 = bar->addMenu(QStringLiteral("&Sprache"));
  Sprache1->setObjectName(QStringLiteral("Sprache1"));
  Deutsch1 = MakeAction(Sprache1, "Deutsch1", QStringLiteral("&Deutsch"));
  English1 = MakeAction(Sprache1, "English1", QStringLiteral("&English"));

  Hilfe1 = bar->addMenu(QStringLiteral("&Hilfe"));
  Hilfe1->setObjectName(QStringLiteral("Hilfe1"));
  Anleitung1 = MakeAction(Hilfe1, "Anleitung1", QStringLiteral("&Anleitung"));
  Info1 = MakeAction(Hilfe1, "Info1", QStringLiteral("&Info..."));

  // The order must match MenuImageList, since item i takes image i: index 4, for instance, is the
  // quit item. The list needs at least as many images as there are items here. Undo and redo are
  // left out and get no icon.
  QAction* const items[] = {
      Neu1,     ffnen1,     Speichern1, Speichernunter1, Programmbeenden1, Deutsch1,
      English1, Anleitung1, Info1};
  for (std::size_t i = 0; i < std::size(items); ++i) {
    items[i]->setIcon(QIcon(MenuImageList[i]));
    // Overrides the platform or application default, which may hide icons in menus.
    items[i]->setIconVisibleInMenu(true);
  }
}

void TVortEditor::BuildPopUps() {
  MapPopUp = new QMenu(this);
  MapPopUp->setObjectName(QStringLiteral("MapPopUp"));
  Startpunktplatzieren1 = MapPopUp->addMenu(QStringLiteral("&Startpunkt platzieren"));
  Startpunktplatzieren1->setObjectName(QStringLiteral("Startpunktplatzieren1"));
  // BuildTools compares the hovered item with these four pointers and takes its position plus one
  // as the player, so Spieler31 at index 2 means player 3. It also connects to both menus'
  // signals, so the pop-ups must exist before it runs.
  Spieler11 = MakeAction(Startpunktplatzieren1, "Spieler11", QStringLiteral("Spieler 1"));
  Spieler21 = MakeAction(Startpunktplatzieren1, "Spieler21", QStringLiteral("Spieler 2"));
  Spieler31 = MakeAction(Startpunktplatzieren1, "Spieler31", QStringLiteral("Spieler 3"));
  Spieler41 = MakeAction(Startpunktplatzieren1, "Spieler41", QStringLiteral("Spieler 4"));

  TexturePopUp = new QMenu(this);
  TexturePopUp->setObjectName(QStringLiteral("TexturePopUp"));
  RandmitTexturfllen1 =
      MakeAction(TexturePopUp, "RandmitTexturfllen1", QStringLiteral("&Rand mit Textur füllen"));
  SpielfeldmitTexturfllen1 = MakeAction(TexturePopUp, "SpielfeldmitTexturfllen1",
                                        QStringLiteral("&Spielfeld mit Textur füllen"));
  AlsHintergrundfestlegen1 = MakeAction(TexturePopUp, "AlsHintergrundfestlegen1",
                                        QStringLiteral("&Als Hintergrund festlegen"));
}

// Both dialogs live as long as the window and are used again for later commands, so the commands
// set the start folder anew before showing one. Saving an unnamed map and saving under a new name
// share MapSaveDialog.
void TVortEditor::BuildDialogs() {
  MapOpenDialog =
      MakeMapDialog(this, "MapOpenDialog", QStringLiteral("Karte laden"), QFileDialog::AcceptOpen);
  MapSaveDialog = MakeMapDialog(this, "MapSaveDialog", QStringLiteral("Karte sichern"),
                                QFileDialog::AcceptSave);
}
