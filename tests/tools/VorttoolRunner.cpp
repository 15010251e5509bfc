#include "tests/tools/VorttoolRunner.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>

#include <gtest/gtest.h>

#include <cstdlib>

namespace testsupport {

VorttoolRun RunVorttool(const QStringList& args, int timeoutMs) {
  // The generated assets lie beside the programs, so either folder will do.
  const char* binDir = std::getenv("VORT_BIN_DIR");
  if (binDir == nullptr) {
    binDir = std::getenv("VORT_ASSET_DIR");
  }
  if (binDir == nullptr) {
    ADD_FAILURE() << "VORT_BIN_DIR is not set";
    return {};
  }
  QProcess process;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.remove(QStringLiteral("DISPLAY"));
  environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
  process.setProcessEnvironment(environment);
  process.start(QString::fromUtf8(binDir) + QStringLiteral("/vorttool"), args);
  if (!process.waitForFinished(timeoutMs)) {
    ADD_FAILURE() << "vorttool did not finish";
    return {};
  }
  return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
          process.readAllStandardOutput(), process.readAllStandardError()};
}

}  // namespace testsupport
