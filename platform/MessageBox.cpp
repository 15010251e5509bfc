/*
 * Routes message boxes and beeps through two exchangeable handlers shared by the whole process.
 * Each call fetches the current handler first and falls back to built-in behaviour when it is
 * empty, so callers work before anything is installed.
 */
#include "platform/MessageBox.h"

#include "platform/ReplaceableHandler.h"

#include <cstdio>

namespace platform {
namespace {

TReplaceableHandler<MessageHandler> gMessageHandler;
TReplaceableHandler<BeepHandler> gBeepHandler;

// An unattended question is thus answered with consent: YesNoCancel gives Yes, not Cancel.
MessageResult FirstButton(MessageButtons buttons) {
  switch (buttons) {
    case MessageButtons::Ok:
    case MessageButtons::OkCancel:
      return MessageResult::Ok;
    case MessageButtons::YesNo:
    case MessageButtons::YesNoCancel:
      return MessageResult::Yes;
  }
  return MessageResult::Ok;
}

MessageResult DefaultHandler(const MessageRequest& request) {
  std::fprintf(stderr, "%s: %s\n", request.caption.toUtf8().constData(),
               request.text.toUtf8().constData());
  return FirstButton(request.buttons);
}

}  // namespace

MessageHandler SetMessageHandler(MessageHandler handler) {
  return gMessageHandler.Install(std::move(handler));
}

MessageResult ShowMessageBox(const MessageRequest& request) {
  // The local copy keeps the running handler alive even if it installs another one meanwhile.
  const MessageHandler handler = gMessageHandler.Current();
  return handler ? handler(request) : DefaultHandler(request);
}

void ShowMessage(const QString& text, const QString& caption) {
  ShowMessageBox(MessageRequest{text, caption, MessageButtons::Ok, MessageIcon::None});
}

BeepHandler SetBeepHandler(BeepHandler handler) { return gBeepHandler.Install(std::move(handler)); }

void MessageBeep() {
  const BeepHandler handler = gBeepHandler.Current();
  if (handler) {
    handler();
  }
}

}  // namespace platform
