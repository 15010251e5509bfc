// VortConfig: the game's configuration dialog.
#include "config/ConfigFile.h"
#include "config/VortConfig1.h"
#include "platform/ErrorReport.h"
#include "platform/MessageBox.h"

#include <QApplication>
#include <QMessageBox>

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

QMessageBox::Icon IconOf(platform::MessageIcon icon) {
  switch (icon) {
  case platform::MessageIcon::Information:
    return QMessageBox::Information;
  case platform::MessageIcon::Warning:
    return QMessageBox::Warning;
  case platform::MessageIcon::Error:
    return QMessageBox::Critical;
  case platform::MessageIcon::Question:
    return QMessageBox::Question;
  case platform::MessageIcon::None:
    break;
  }
  return QMessageBox::NoIcon;
}

QMessageBox::StandardButtons ButtonsOf(platform::MessageButtons buttons) {
  switch (buttons) {
  case platform::MessageButtons::Ok:
    break;
  case platform::MessageButtons::OkCancel:
    return QMessageBox::Ok | QMessageBox::Cancel;
  case platform::MessageButtons::YesNo:
    return QMessageBox::Yes | QMessageBox::No;
  case platform::MessageButtons::YesNoCancel:
    return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
  }
  return QMessageBox::Ok;
}

platform::MessageResult ShowQtMessageBox(const platform::MessageRequest& request) {
  QMessageBox box(IconOf(request.icon), request.caption.isEmpty() ? kTitle : request.caption,
                  request.text, ButtonsOf(request.buttons), QApplication::activeWindow());
  switch (box.exec()) {
  case QMessageBox::Cancel:
    return platform::MessageResult::Cancel;
  case QMessageBox::Yes:
    return platform::MessageResult::Yes;
  case QMessageBox::No:
    return platform::MessageResult::No;
  default:
    return platform::MessageResult::Ok;
  }
}

}  // namespace

int main(int argc, char** argv) {
  TApplication app(argc, argv);
  QApplication::setApplicationName(kTitle);
  platform::SetErrorReportCaption(kTitle);
  platform::SetMessageHandler(ShowQtMessageBox);
  platform::SetBeepHandler([] { QApplication::beep(); });

  TForm1 form(ConfigFilePath());
  form.show();
  return QApplication::exec();
}
