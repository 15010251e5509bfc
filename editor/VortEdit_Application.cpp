/*
 * Delivers events inside RunGuarded; when a handler throws, `result` keeps its initial false and
 * notify returns that.
 */
#include "editor/VortEdit_Application.h"

#include "editor/VortEdit_Guard.h"

TVortEditApplication::TVortEditApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool TVortEditApplication::notify(QObject* receiver, QEvent* event) {
  bool result = false;
  RunGuarded([&] { result = QApplication::notify(receiver, event); });
  return result;
}
