/*
 * Shows a fixed-size modal about box with a picture, a title, a link label and a list of OpenGL
 * extensions. The constructor makes the widgets as children of the dialog, so Qt deletes them with
 * it. The extension list stays empty until ListExtensions splits a blank-separated string into its
 * rows. The link is a plain label whose mouse releases reach eventFilter, which has Label2Click
 * open the address.
 */
#include "editor/window/VortEdit_About.h"

#include "editor/window/VortEdit_Controls.h"
#include "editor/window/VortEdit_Icons.h"
#include "platform/Shell.h"

#include <QEvent>
#include <QFont>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>

TVortEditAbout* VortEditAbout = nullptr;

namespace {
constexpr int kWidth = 306;
constexpr int kHeight = 248;
constexpr int kPictureSize = 32;
constexpr int kTitlePixels = 24;
}  // namespace

QStringList ExtensionLines(std::string_view extensions) {
  QStringList lines;
  std::string word;
  for (const char c : extensions) {
    if (c == ' ') {
      lines << QString::fromLatin1(word);
      word.clear();
    } else {
      word += c;
    }
  }
  // A string that ends in a blank has already listed its last word, so no empty line follows it:
  // "a  b " gives "a", "" and "b".
  if (!word.empty()) {
    lines << QString::fromLatin1(word);
  }
  return lines;
}

TVortEditAbout::TVortEditAbout(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint) {
  setObjectName(QStringLiteral("VortEditAbout"));
  setWindowTitle(QStringLiteral("Über VortEdit"));
  setFixedSize(kWidth, kHeight);
  setModal(true);

  Image1 = new QLabel(this);
  Image1->setObjectName(QStringLiteral("Image1"));
  Image1->setPixmap(DrawProgramPicture(kPictureSize, kPictureSize));
  Image1->setGeometry(0, 3, kPictureSize, kPictureSize);

  StaticText1 = new QLabel(QStringLiteral("VortEdit - Version 2.0"), this);
  StaticText1->setObjectName(QStringLiteral("StaticText1"));
  QFont titleFont(QStringLiteral("Times New Roman"));
  titleFont.setPixelSize(kTitlePixels);
  titleFont.setBold(true);
  StaticText1->setFont(titleFont);
  StaticText1->setGeometry(36, 6, 264, 30);

  Label1 = MakeLabel(this, "Label1", QStringLiteral("Vortblast 3D Team"), QPoint(36, 36));
  // Without its scheme, so that the address fits beside the credit line.
  Label2 = MakeLabel(this, "Label2", QStringLiteral("vortblast3d.de"), QPoint(174, 36));
  Label2->setStyleSheet(QStringLiteral("color: blue"));
  Label2->setCursor(Qt::PointingHandCursor);
  // QLabel has no clicked signal, so the dialog watches the label's events itself.
  Label2->installEventFilter(this);
  Label3 =
      MakeLabel(this, "Label3", QStringLiteral("Unterstützte OpenGL-Extensions :"), QPoint(6, 75));

  GLExtBox = new QListWidget(this);
  GLExtBox->setObjectName(QStringLiteral("GLExtBox"));
  GLExtBox->setGeometry(3, 90, 301, 109);
  QPalette listPalette = GLExtBox->palette();
  listPalette.setColor(QPalette::Base, listPalette.color(QPalette::Button));
  GLExtBox->setPalette(listPalette);

  Button1 = MakeControl<QPushButton>(this, "Button1", QStringLiteral("Schliessen"),
                                     QRect(231, 222, 75, 25));
  connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });

  // Needs the size set above. On a 1920 x 1080 screen at the origin the centres are (959, 539) and
  // (152, 123), which puts the corner at (807, 416). Without a primary screen the dialog is not
  // moved.
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    move(screen->geometry().center() - rect().center());
  }
}

TVortEditAbout::~TVortEditAbout() {
  // Another dialog of this class may go away without clearing the pointer to the global one.
  if (VortEditAbout == this) {
    VortEditAbout = nullptr;
  }
}

void TVortEditAbout::ListExtensions(std::string_view extensions) {
  GLExtBox->clear();
  GLExtBox->addItems(ExtensionLines(extensions));
}

void TVortEditAbout::Label2Click() {
  // The caption doubles as the address, so a change to the label's text changes what opens.
  platform::ShellOpen(QStringLiteral("https://") + Label2->text());
}

void TVortEditAbout::Button1Click() { close(); }

bool TVortEditAbout::eventFilter(QObject* watched, QEvent* event) {
  if (watched == Label2 && event->type() == QEvent::MouseButtonRelease &&
      static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
    Label2Click();
    // The release is used up here; other events go on to the base class.
    return true;
  }
  return QDialog::eventFilter(watched, event);
}
