/*
 * Delivers each Qt event inside RunGuarded; the answer stays false when an error cuts the delivery
 * short.
 */
#include "platform/widgets/GuardedApplication.h"

#include "platform/EventGuard.h"

namespace platform {

TGuardedApplication::TGuardedApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool TGuardedApplication::notify(QObject* receiver, QEvent* event) {
  bool result = false;
  RunGuarded([&] { result = QApplication::notify(receiver, event); });
  return result;
}

}  // namespace platform
