// VortConfig: the game's configuration dialog.
#include "config/VortConfig1.h"
#include "platform/ErrorReport.h"
#include "platform/GameFolder.h"
#include "platform/widgets/GuardedApplication.h"
#include "platform/widgets/QtBinding.h"

#include <QApplication>

#include <optional>
#include <string>

namespace {
const QString kTitle = QStringLiteral("VortConfig");
}  // namespace

int main(int argc, char** argv) {
  // Taken out before Qt looks at the command line.
  const std::optional<std::string> gameDir = platform::TakeGameDirArgument(argc, argv);
  // An error that reaches the event loop is reported and the program goes on.
  platform::TGuardedApplication app(argc, argv);
  QApplication::setApplicationName(kTitle);
  platform::SetErrorReportCaption(kTitle);
  platform::BindToQtWidgets();

  // The settings file of the game folder that applies: an installed game keeps it in the user's
  // folder, never in the installed pack.
  std::string settingsFile;
  try {
    settingsFile = platform::StartGameFolders(gameDir).SettingsFile();
  } catch (...) {
    platform::ReportException(std::current_exception());
    return 1;
  }
  TForm1 form(settingsFile);
  form.show();
  return QApplication::exec();
}
