#pragma once

#include <QObject>

#include <functional>

class QEvent;

// Sees every event the application delivers, before its receiver does.
class TApplicationEvents : public QObject {
 public:
  // Returns true when it handled the event, which then reaches no receiver.
  using MessageHandler = std::function<bool(QObject* receiver, QEvent* event)>;

  explicit TApplicationEvents(MessageHandler onMessage);
  ~TApplicationEvents() override;
  TApplicationEvents(const TApplicationEvents&) = delete;
  TApplicationEvents& operator=(const TApplicationEvents&) = delete;

 protected:
  bool eventFilter(QObject* receiver, QEvent* event) override;

 private:
  MessageHandler mOnMessage;
};
