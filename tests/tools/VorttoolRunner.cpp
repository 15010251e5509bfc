/*
 * Runs built programs as child processes for the tests and returns their exit code, standard
 * output and standard error. RunVorttool takes the folder from BuiltProgramFolder and the current
 * environment, and leaves the start, the wait and the collecting of output to RunWithoutDisplay.
 */
#include "tests/tools/VorttoolRunner.h"

#include <QProcess>

#include <gtest/gtest.h>

#include <cstdlib>

namespace testsupport {

QString BuiltProgramFolder() {
  // The generated assets lie beside the programs, so either folder will do.
  const char* binDir = std::getenv("VORT_BIN_DIR");
  if (binDir == nullptr) {
    binDir = std::getenv("VORT_ASSET_DIR");
  }
  return binDir != nullptr ? QString::fromUtf8(binDir) : QString();
}

VorttoolRun RunWithoutDisplay(const QString& program, const QStringList& args,
                              QProcessEnvironment environment, int timeoutMs) {
  QProcess process;
  environment.remove(QStringLiteral("DISPLAY"));
  environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
  process.setProcessEnvironment(environment);
  process.start(program, args);
  // False after the timeout and also when the program could not be started, so both end in a test
  // failure and a result whose exitCode stays -1.
  if (!process.waitForFinished(timeoutMs)) {
    ADD_FAILURE() << program.toStdString() << " did not finish";
    return {};
  }
  return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
          process.readAllStandardOutput(), process.readAllStandardError()};
}

VorttoolRun RunVorttool(const QStringList& args, int timeoutMs) {
  const QString binDir = BuiltProgramFolder();
  if (binDir.isEmpty()) {
    ADD_FAILURE() << "VORT_BIN_DIR is not set";
    return {};
  }
  return RunWithoutDisplay(binDir + QStringLiteral("/vorttool"), args,
                           QProcessEnvironment::systemEnvironment(), timeoutMs);
}

}  // namespace testsupport
