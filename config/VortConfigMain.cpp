// VortConfig: the game's configuration dialog.
#include "config/ConfigFile.h"
#include "config/VortConfig1.h"
#include "platform/ErrorReport.h"
#include "platform/widgets/GuardedApplication.h"
#include "platform/widgets/QtBinding.h"

namespace {
const QString kTitle = QStringLiteral("VortConfig");
}  // namespace

int main(int argc, char** argv) {
  // An error that reaches the event loop is reported and the program goes on.
  platform::TGuardedApplication app(argc, argv);
  QApplication::setApplicationName(kTitle);
  platform::SetErrorReportCaption(kTitle);
  platform::BindToQtWidgets();

  TForm1 form(ConfigFilePath());
  form.show();
  return QApplication::exec();
}
