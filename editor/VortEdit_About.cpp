#include "editor/VortEdit_About.h"

#include <QGuiApplication>
#include <QScreen>

TVortEditAbout* VortEditAbout = nullptr;

namespace {
constexpr int kWidth = 306;
constexpr int kHeight = 248;
}  // namespace

// TODO(about box): the picture, the title line, the credit and web labels, the extension list and
// the close button come with the help menu's commands; the box is only the empty dialog so far.
TVortEditAbout::TVortEditAbout(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint) {
  setObjectName(QStringLiteral("VortEditAbout"));
  setWindowTitle(QStringLiteral("Über VortEdit"));
  setFixedSize(kWidth, kHeight);
  setModal(true);
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    move(screen->geometry().center() - rect().center());
  }
}

TVortEditAbout::~TVortEditAbout() {
  // Clears the global only when it points to this box, so deleting a second instance leaves the
  // registered one reachable.
  if (VortEditAbout == this) {
    VortEditAbout = nullptr;
  }
}
