#include "editor/VortEdit_Application.h"

#include "editor/VortEdit_Guard.h"
#include "platform/ErrorReport.h"
#include "platform/MessageBox.h"
#include "platform/Shell.h"

#include <QDesktopServices>
#include <QMessageBox>

namespace {

QMessageBox::StandardButtons ToQt(platform::MessageButtons buttons) {
  switch (buttons) {
  case platform::MessageButtons::Ok:
    return QMessageBox::Ok;
  case platform::MessageButtons::OkCancel:
    return QMessageBox::Ok | QMessageBox::Cancel;
  case platform::MessageButtons::YesNo:
    return QMessageBox::Yes | QMessageBox::No;
  case platform::MessageButtons::YesNoCancel:
    return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
  }
  return QMessageBox::Ok;
}

QMessageBox::Icon ToQt(platform::MessageIcon icon) {
  switch (icon) {
  case platform::MessageIcon::None:
    return QMessageBox::NoIcon;
  case platform::MessageIcon::Information:
    return QMessageBox::Information;
  case platform::MessageIcon::Warning:
    return QMessageBox::Warning;
  case platform::MessageIcon::Error:
    return QMessageBox::Critical;
  case platform::MessageIcon::Question:
    return QMessageBox::Question;
  }
  return QMessageBox::NoIcon;
}

platform::MessageResult FromQt(int button) {
  switch (button) {
  case QMessageBox::Yes:
    return platform::MessageResult::Yes;
  case QMessageBox::No:
    return platform::MessageResult::No;
  case QMessageBox::Cancel:
    return platform::MessageResult::Cancel;
  default:
    return platform::MessageResult::Ok;
  }
}

platform::MessageResult ShowQtMessageBox(const platform::MessageRequest& request) {
  const QString caption =
      request.caption.isEmpty() ? QCoreApplication::applicationName() : request.caption;
  QMessageBox box(ToQt(request.icon), caption, request.text, ToQt(request.buttons),
                  QApplication::activeWindow());
  return FromQt(box.exec());
}

}  // namespace

TVortEditApplication::TVortEditApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool TVortEditApplication::notify(QObject* receiver, QEvent* event) {
  bool result = false;
  RunGuarded([&] { result = QApplication::notify(receiver, event); });
  return result;
}

void BindPlatformToQt() {
  platform::SetMessageHandler(ShowQtMessageBox);
  platform::SetBeepHandler([] { QApplication::beep(); });
  platform::SetShellOpenHandler([](const QUrl& url) { return QDesktopServices::openUrl(url); });
}

void UnbindPlatformFromQt() {
  platform::SetMessageHandler({});
  platform::SetBeepHandler({});
  platform::SetShellOpenHandler({});
}
