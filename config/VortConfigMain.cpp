// VortConfig: the game's configuration dialog.
#include "config/ConfigFile.h"
#include "config/VortConfig1.h"
#include "platform/ErrorReport.h"
#include "platform/widgets/QtBinding.h"

#include <QApplication>

#include <exception>

namespace {

const QString kTitle = QStringLiteral("VortConfig");

// The application object: an error that reaches the event loop is reported and the program goes on.
class TApplication : public QApplication {
 public:
  using QApplication::QApplication;

  bool notify(QObject* receiver, QEvent* event) override {
    try {
      return QApplication::notify(receiver, event);
    } catch (...) {
      platform::ReportException(std::current_exception());
      return false;
    }
  }
};

}  // namespace

int main(int argc, char** argv) {
  TApplication app(argc, argv);
  QApplication::setApplicationName(kTitle);
  platform::SetErrorReportCaption(kTitle);
  platform::BindToQtWidgets();

  TForm1 form(ConfigFilePath());
  form.show();
  return QApplication::exec();
}
