#pragma once

// The application object of both programs.

#include <QApplication>

namespace platform {

class TGuardedApplication : public QApplication {
 public:
  TGuardedApplication(int& argc, char** argv);

  // The default error report: an error that leaves any event handler, timer or frame is shown
  // with its message and the event loop goes on.
  bool notify(QObject* receiver, QEvent* event) override;
};

}  // namespace platform
