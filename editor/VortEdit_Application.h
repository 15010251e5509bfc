#pragma once

// The editor's application object.

#include <QApplication>

class TVortEditApplication : public QApplication {
  Q_OBJECT

 public:
  TVortEditApplication(int& argc, char** argv);

  // The default error report: an error that leaves any event handler, timer or frame is shown
  // with its message and the event loop goes on.
  bool notify(QObject* receiver, QEvent* event) override;
};
