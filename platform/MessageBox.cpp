#include "platform/MessageBox.h"

#include <cstdio>
#include <mutex>

namespace platform {
namespace {

std::mutex gHandlerMutex;
MessageHandler gMessageHandler;
BeepHandler gBeepHandler;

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
  const std::lock_guard lock(gHandlerMutex);
  MessageHandler previous = std::move(gMessageHandler);
  gMessageHandler = std::move(handler);
  return previous;
}

MessageResult ShowMessageBox(const MessageRequest& request) {
  MessageHandler handler;
  {
    const std::lock_guard lock(gHandlerMutex);
    handler = gMessageHandler;
  }
  // Called outside the lock: a handler may run a modal event loop that shows another box.
  return handler ? handler(request) : DefaultHandler(request);
}

void ShowMessage(const QString& text, const QString& caption) {
  ShowMessageBox(MessageRequest{text, caption, MessageButtons::Ok, MessageIcon::None});
}

BeepHandler SetBeepHandler(BeepHandler handler) {
  const std::lock_guard lock(gHandlerMutex);
  BeepHandler previous = std::move(gBeepHandler);
  gBeepHandler = std::move(handler);
  return previous;
}

void MessageBeep() {
  BeepHandler handler;
  {
    const std::lock_guard lock(gHandlerMutex);
    handler = gBeepHandler;
  }
  if (handler) {
    handler();
  }
}

}  // namespace platform
