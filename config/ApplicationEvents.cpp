/*
 * Hooks a callback into the running QCoreApplication for as long as the object lives; with no
 * application or an empty callback, events pass through untouched.
 */
#include "config/ApplicationEvents.h"

#include <QCoreApplication>

TApplicationEvents::TApplicationEvents(MessageHandler onMessage)
    : mOnMessage(std::move(onMessage)) {
  if (QCoreApplication* app = QCoreApplication::instance()) {
    app->installEventFilter(this);
  }
}

TApplicationEvents::~TApplicationEvents() {
  if (QCoreApplication* app = QCoreApplication::instance()) {
    app->removeEventFilter(this);
  }
}

bool TApplicationEvents::eventFilter(QObject* receiver, QEvent* event) {
  return mOnMessage && mOnMessage(receiver, event);
}
