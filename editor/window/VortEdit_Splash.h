#pragma once

// The window shown while the editor starts: a picture and one line of progress text.

#include <QWidget>

class QLabel;
class QFrame;

class TSplashScreen : public QWidget {
  Q_OBJECT

 public:
  explicit TSplashScreen(QWidget* parent = nullptr);

  // Shows a progress text ("Lade Texturen", ...) and repaints at once, as start-up runs on the
  // user-interface thread without returning to the event loop.
  void SetProgress(const QString& text);
  QString Progress() const;

  QFrame* Panel1 = nullptr;
  QLabel* Image1 = nullptr;
  QLabel* Label1 = nullptr;
};
