#pragma once

#include <QByteArray>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

namespace testsupport {

struct VorttoolRun {
  int exitCode = -1;  // -1 when the tool did not run or crashed
  QByteArray out;
  QByteArray err;
};

// Runs the built vorttool (from VORT_BIN_DIR, or VORT_ASSET_DIR beside it) without a display, as
// the content pipeline does; records a test failure when it cannot run or does not finish.
VorttoolRun RunVorttool(const QStringList& args, int timeoutMs = 120000);

// The folder of the built programs, from VORT_BIN_DIR or VORT_ASSET_DIR; empty when neither is set.
QString BuiltProgramFolder();

// Runs `program` with `environment`, less any display, as RunVorttool does.
VorttoolRun RunWithoutDisplay(const QString& program, const QStringList& args,
                              QProcessEnvironment environment, int timeoutMs = 120000);

}  // namespace testsupport
