/*
 * Builds a fixed-size, frameless picture window with one line of progress text over it.
 * SetProgress changes the text, fits the label to it and paints immediately when the window is
 * visible.
 */
#include "editor/window/VortEdit_Splash.h"

#include "editor/window/VortEdit_Icons.h"

#include <QFont>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>

#include <algorithm>

namespace {
constexpr int kWidth = 384;
constexpr int kHeight = 192;
// The progress label's design place; it is right-aligned, so its right edge stays put.
constexpr int kLabelLeft = 348;
constexpr int kLabelTop = 174;
constexpr int kLabelWidth = 32;
constexpr int kLabelHeight = 15;
}  // namespace

TSplashScreen::TSplashScreen(QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint) {
  setObjectName(QStringLiteral("SplashScreen"));
  setWindowTitle(QStringLiteral("VortEdit v2"));
  setFixedSize(kWidth, kHeight);

  Panel1 = new QFrame(this);
  Panel1->setObjectName(QStringLiteral("Panel1"));
  Panel1->setGeometry(0, 0, kWidth, kHeight);
  Image1 = new QLabel(Panel1);
  Image1->setObjectName(QStringLiteral("Image1"));
  Image1->setGeometry(0, 0, kWidth, kHeight);
  Image1->setPixmap(DrawProgramPicture(kWidth, kHeight));

  Label1 = new QLabel(Panel1);
  Label1->setObjectName(QStringLiteral("Label1"));
  Label1->setAttribute(Qt::WA_TranslucentBackground);
  Label1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  QFont font(QStringLiteral("Arial"));
  font.setPixelSize(12);
  Label1->setFont(font);
  Label1->setStyleSheet(QStringLiteral("color: silver; background: transparent;"));
  // Comes after font and style, since the label's width is measured with them.
  SetProgress(QStringLiteral("Starte"));

  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    // On a 1920 by 1080 screen at the origin, the centres (959, 539) and (191, 95) put the top
    // left corner at (768, 444).
    move(screen->geometry().center() - rect().center());
  }
}

void TSplashScreen::SetProgress(const QString& text) {
  Label1->setText(text);
  const int width = std::max(kLabelWidth, Label1->sizeHint().width());
  // The right edge stays at 348 + 32 = 380: a text 100 wide starts at 280, and a narrow one keeps
  // the full 32.
  Label1->setGeometry(kLabelLeft + kLabelWidth - width, kLabelTop, width, kLabelHeight);
  if (isVisible()) {
    repaint();
  }
}

QString TSplashScreen::Progress() const { return Label1->text(); }
