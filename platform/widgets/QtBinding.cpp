/*
 * Connects the platform layer's message box, beep and shell-open hooks to Qt's widgets. Binding
 * installs three handlers, and unbinding replaces them with empty ones. A message request is
 * translated to Qt's buttons and icon, shown, and the pressed button translated back.
 */
#include "platform/widgets/QtBinding.h"

#include "platform/MessageBox.h"
#include "platform/Shell.h"

#include <QApplication>
#include <QDesktopServices>
#include <QMessageBox>

namespace platform {

namespace {

QMessageBox::StandardButtons ToQt(MessageButtons buttons) {
  switch (buttons) {
    case MessageButtons::Ok:
      return QMessageBox::Ok;
    case MessageButtons::OkCancel:
      return QMessageBox::Ok | QMessageBox::Cancel;
    case MessageButtons::YesNo:
      return QMessageBox::Yes | QMessageBox::No;
    case MessageButtons::YesNoCancel:
      return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
  }
  // Reached only by a value outside the enumeration; the box still gets a button to close it.
  return QMessageBox::Ok;
}

QMessageBox::Icon ToQt(MessageIcon icon) {
  switch (icon) {
    case MessageIcon::None:
      return QMessageBox::NoIcon;
    case MessageIcon::Information:
      return QMessageBox::Information;
    case MessageIcon::Warning:
      return QMessageBox::Warning;
    case MessageIcon::Error:
      return QMessageBox::Critical;
    case MessageIcon::Question:
      return QMessageBox::Question;
  }
  return QMessageBox::NoIcon;
}

MessageResult FromQt(int button) {
  switch (button) {
    case QMessageBox::Yes:
      return MessageResult::Yes;
    case QMessageBox::No:
      return MessageResult::No;
    case QMessageBox::Cancel:
      return MessageResult::Cancel;
    // Covers Ok and every button code not listed above.
    default:
      return MessageResult::Ok;
  }
}

MessageResult ShowQtMessageBox(const MessageRequest& request) {
  const QString caption =
      request.caption.isEmpty() ? QCoreApplication::applicationName() : request.caption;
  QMessageBox box(ToQt(request.icon), caption, request.text, ToQt(request.buttons),
                  QApplication::activeWindow());
  // exec runs its own event loop and returns only once the box is closed, so the caller waits
  // while other events are still handled.
  return FromQt(box.exec());
}

}  // namespace

void BindToQtWidgets() {
  SetMessageHandler(ShowQtMessageBox);
  SetBeepHandler([] { QApplication::beep(); });
  SetShellOpenHandler([](const QUrl& url) { return QDesktopServices::openUrl(url); });
}

void UnbindFromQtWidgets() {
  SetMessageHandler({});
  SetBeepHandler({});
  SetShellOpenHandler({});
}

}  // namespace platform
