// The dialog's controls and their places, as the form designer laid them out.
#include "config/VortConfig1.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLinearGradient>
#include <QListWidget>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// The panels add up to nearly the whole client area: 134 + 198 = 332 of 333 pixels across, and the
// bottom panel leaves 448 - 35 = 413 above it. Changing one size means checking the others.
constexpr int kClientWidth = 333;
constexpr int kClientHeight = 448;
constexpr int kLeftPanelWidth = 134;
constexpr int kBottomPanelHeight = 35;
constexpr int kPagesWidth = 198;
constexpr int kPictureWidth = 128;
constexpr int kPictureHeight = 408;
constexpr int kKeyButtonWidth = 80;
constexpr QSize kKeyTextSize(92, 23);

// Starts from the font the label already has, so that only the weight differs from the text around
// it. The parent owns the label.
QLabel* BoldLabel(const char* text, QWidget* parent) {
  auto* label = new QLabel(QString::fromUtf8(text), parent);
  QFont font = label->font();
  font.setBold(true);
  label->setFont(font);
  return label;
}

// The decoration of the left panel: a dark gradient with the game's name running upwards.
QPixmap DecorationPicture() {
  // A new pixmap has undefined content, so the gradient has to cover the whole rectangle before
  // the text goes on top. A QPixmap also needs a running QApplication.
  QPixmap picture(kPictureWidth, kPictureHeight);
  QPainter painter(&picture);
  QLinearGradient gradient(0, 0, 0, kPictureHeight);
  gradient.setColorAt(0.0, QColor(20, 30, 90));
  gradient.setColorAt(0.6, QColor(120, 20, 10));
  gradient.setColorAt(1.0, QColor(240, 150, 20));
  painter.fillRect(picture.rect(), gradient);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QColor(255, 230, 160));
  QFont font(QStringLiteral("Sans Serif"));
  font.setPixelSize(30);
  font.setBold(true);
  painter.setFont(font);
  // Moving the origin comes before turning it: the text starts at x = 64 + 11 = 75, y = 408 - 16 =
  // 392, and after the turn by -90 degrees its baseline runs upwards from there.
  painter.translate(static_cast<int>(kPictureWidth / 2) + 11, kPictureHeight - 16);
  painter.rotate(-90);
  painter.drawText(0, 0, QStringLiteral("Vortblast 3D"));
  return picture;
}

}  // namespace

// Places the three main areas by fixed coordinates, which works because the window cannot be
// resized; only the insides of the two pages use layouts. Every control hangs below the form
// through its parent and is deleted with it.
void TForm1::BuildLayout() {
  setWindowTitle(QStringLiteral("VortConfig"));
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
  // Set before the controls are built, because BuildOptionsPage measures a list row in the font
  // inherited from here.
  setFont(QFont(QStringLiteral("MS Sans Serif"), 8));
  setFixedSize(kClientWidth, kClientHeight);

  const int pagesHeight = kClientHeight - kBottomPanelHeight;
  Panel2 = new QFrame(this);
  Panel2->setGeometry(0, 0, kLeftPanelWidth, pagesHeight);
  Image1 = new QLabel(Panel2);
  // Centres the picture: (134 - 128) / 2 = 3 pixels from the left and (413 - 408) / 2 = 2 from the
  // top, rounded down.
  Image1->setGeometry((kLeftPanelWidth - kPictureWidth) / 2, (pagesHeight - kPictureHeight) / 2,
                      kPictureWidth, kPictureHeight);
  Image1->setPixmap(DecorationPicture());

  Panel1 = new QFrame(this);
  Panel1->setGeometry(0, pagesHeight, kClientWidth, kBottomPanelHeight);
  Button1 = new QPushButton(QStringLiteral("OK"), Panel1);
  // Keeps to the right edge: x = 333 - 83 = 250 and a width of 75 leave 8 pixels free.
  Button1->setGeometry(kClientWidth - 83, 5, 75, 25);

  PageControl1 = new QTabWidget(this);
  // Starts at 333 - 198 = 135, one pixel right of the left panel.
  PageControl1->setGeometry(kClientWidth - kPagesWidth, 0, kPagesWidth, pagesHeight);
  // Made without a parent, as addTab hands the sheets to the tab widget. Both must exist before
  // the page builders run, which use them as parents.
  TabSheet1 = new QWidget;
  TabSheet2 = new QWidget;
  PageControl1->addTab(TabSheet1, QStringLiteral("Options"));
  PageControl1->addTab(TabSheet2, QStringLiteral("Controls"));
  BuildOptionsPage();
  BuildControlsPage();
  // Without this the first tab added, Options, would be in front.
  PageControl1->setCurrentWidget(TabSheet2);
}

void TForm1::BuildOptionsPage() {
  auto* page = new QVBoxLayout(TabSheet1);
  page->setContentsMargins(4, 4, 4, 4);

  LanguageGroup = new QGroupBox(QStringLiteral("Language"), TabSheet1);
  auto* languages = new QGridLayout(LanguageGroup);
  languages->setContentsMargins(6, 2, 6, 2);
  LanguageItems = new QButtonGroup(LanguageGroup);
  const QString names[] = {QStringLiteral("Deutsch"), QStringLiteral("English")};
  for (int i = 0; i < 2; ++i) {
    auto* item = new QRadioButton(names[i], LanguageGroup);
    // The explicit id ties the button to its place in names: 0 is Deutsch, 1 is English. Without
    // it the group would hand out negative ids.
    LanguageItems->addButton(item, i);
    languages->addWidget(item, 0, i);
  }
  page->addWidget(LanguageGroup);

  GroupBox2 = new QGroupBox(QStringLiteral("Displayoptions"), TabSheet1);
  auto* display = new QVBoxLayout(GroupBox2);
  display->setContentsMargins(6, 4, 6, 6);
  display->setSpacing(3);
  Label1 = BoldLabel("Resolution :", GroupBox2);
  DisplayModes = new QListWidget(GroupBox2);
  DisplayModes->setSelectionMode(QAbstractItemView::SingleSelection);
  Label2 = BoldLabel("DepthBuffer :", GroupBox2);
  ZDepthList = new QListWidget(GroupBox2);
  ZDepthList->setSelectionMode(QAbstractItemView::SingleSelection);
  ZDepthList->addItems({QStringLiteral("16 Bits"), QStringLiteral("24 Bits (recommended)"),
                        QStringLiteral("32 Bits")});
  ZDepthList->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // Just high enough for the three entries: with rows of 14 pixels and a frame of 1 it is 42 + 2 +
  // 2 = 46. The entries must be in the list first, since sizeHintForRow gives -1 for a missing
  // row. A fourth entry needs a new factor, as the scroll bar is off.
  ZDepthList->setFixedHeight(3 * ZDepthList->sizeHintForRow(0) + 2 * ZDepthList->frameWidth() + 2);
  Label3 = BoldLabel("Effects :", GroupBox2);
  UseShadows = new QCheckBox(QStringLiteral("Projected Shadows"), GroupBox2);
  UseTruform = new QCheckBox(QStringLiteral("TRUFORM (tm)"), GroupBox2);
  UseTruform->setToolTip(QStringLiteral("Only for Cards that support it (ATI Radeon)"));
  // The order in this list is the order on the page from top to bottom. The element type is
  // spelled out because the pointers have different types.
  for (QWidget* control : std::initializer_list<QWidget*>{Label1, DisplayModes, Label2, ZDepthList,
                                                          Label3, UseShadows, UseTruform}) {
    display->addWidget(control);
  }
  // The resolution list, still empty here, takes the height the other controls leave over.
  display->setStretchFactor(DisplayModes, 1);
  page->addWidget(GroupBox2, 1);
}

void TForm1::BuildControlsPage() {
  auto* page = new QVBoxLayout(TabSheet2);
  page->setContentsMargins(8, 8, 8, 8);
  page->setSpacing(4);

  Label4 = new QLabel(QStringLiteral("Select player :"), TabSheet2);
  PlayerIndex = new QComboBox(TabSheet2);
  PlayerIndex->addItems({QStringLiteral("Player 1"), QStringLiteral("Player 2"),
                         QStringLiteral("Player 3"), QStringLiteral("Player 4")});
  PlayerIndex->setCurrentIndex(0);
  page->addWidget(Label4);
  page->addWidget(PlayerIndex);
  page->addSpacing(12);

  // Builds one row for a key action and stores its button and text field in the members passed by
  // reference. The text field stays empty here.
  const auto addRow = [&](TKeyAction action, QPushButton*& button, QLabel*& keyText) {
    button = new QPushButton(QString::fromUtf8(KeyActionCaption(action)), TabSheet2);
    button->setFixedWidth(kKeyButtonWidth);
    keyText = new QLabel(TabSheet2);
    // A key text such as "<" is shown as it is and never read as markup.
    keyText->setTextFormat(Qt::PlainText);
    keyText->setFrameStyle(QFrame::Box | QFrame::Plain);
    keyText->setAlignment(Qt::AlignCenter);
    keyText->setFixedSize(kKeyTextSize);
    auto* row = new QHBoxLayout;
    row->addWidget(button);
    row->addSpacing(6);
    row->addWidget(keyText);
    row->addStretch(1);
    page->addLayout(row);
  };
  addRow(TKeyAction::Left, Button2, LeftKey);
  addRow(TKeyAction::Right, Button3, RightKey);
  addRow(TKeyAction::Up, Button4, UpKey);
  addRow(TKeyAction::Down, Button5, DownKey);
  addRow(TKeyAction::Drop, Button6, DropKey);
  page->addSpacing(12);

  Label5 = new QLabel(QStringLiteral("Use Joystick/Joypad :"), TabSheet2);
  Joystick = new QComboBox(TabSheet2);
  // Entry 0 means no joystick, so the index of each other entry equals its joystick number.
  Joystick->addItems({QStringLiteral("No Joystick/pad"), QStringLiteral("Joystick/pad 1"),
                      QStringLiteral("Joystick/pad 2"), QStringLiteral("Joystick/pad 3"),
                      QStringLiteral("Joystick/pad 4")});
  page->addWidget(Label5);
  page->addWidget(Joystick);
  page->addStretch(1);
}
