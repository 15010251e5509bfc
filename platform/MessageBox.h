#pragma once

#include <QString>

#include <functional>

namespace platform {

enum class MessageButtons { Ok, OkCancel, YesNo, YesNoCancel };
enum class MessageIcon { None, Information, Warning, Error, Question };
enum class MessageResult { Ok, Cancel, Yes, No };

struct MessageRequest {
  QString text;
  QString caption;
  MessageButtons buttons = MessageButtons::Ok;
  MessageIcon icon = MessageIcon::None;
};

// Answers a message box. The programs bind this to Qt; tests and vorttool bind a recorder.
using MessageHandler = std::function<MessageResult(const MessageRequest&)>;

// Installs a handler and returns the one it replaces. An empty handler restores the default,
// which prints the message to standard error and answers the first button.
MessageHandler SetMessageHandler(MessageHandler handler);

// Shows a modal message box through the installed handler and returns the button pressed.
MessageResult ShowMessageBox(const MessageRequest& request);

// Shorthand for a plain box with one OK button.
void ShowMessage(const QString& text, const QString& caption = QString());

// The system's error sound. Bound like the message boxes; by default it does nothing.
using BeepHandler = std::function<void()>;
BeepHandler SetBeepHandler(BeepHandler handler);
void MessageBeep();

}  // namespace platform
