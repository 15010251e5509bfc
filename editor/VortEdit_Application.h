#pragma once

// The editor's application object and its binding of the platform's message boxes, error sound
// and shell to Qt.

#include <QApplication>

class TVortEditApplication : public QApplication {
  Q_OBJECT

public:
  TVortEditApplication(int& argc, char** argv);

  // The default error report: an error that leaves any event handler, timer or frame is shown
  // with its message and the event loop goes on.
  bool notify(QObject* receiver, QEvent* event) override;
};

// Binds message boxes to QMessageBox, the error sound to QApplication::beep and the shell's "open"
// to QDesktopServices.
void BindPlatformToQt();
// Puts the platform's own handlers back, for the time after the application object is gone.
void UnbindPlatformFromQt();
