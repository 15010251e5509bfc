// The programs' application object, as the editor's test program runs it: an error leaving an
// event handler is shown in the default error report and the event loop goes on.

#include "tests/editor/window/EditorTestSupport.h"
#include "tests/support/TestSupport.h"

#include "platform/Exceptions.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

struct Thrower : QObject {
  int handled = 0;
  bool event(QEvent* event) override {
    if (event->type() == QEvent::User) {
      ++handled;
      if (handled == 1) {
        throw platform::ERangeError();
      }
      return true;
    }
    return QObject::event(event);
  }
};

}  // namespace

TEST(GuardedApplication, AnErrorLeavingAHandlerIsShownAndTheLoopGoesOn) {
  editortest::EnsureApplication();
  testsupport::MessageRecorder messages;
  Thrower thrower;
  QCoreApplication::postEvent(&thrower, new QEvent(QEvent::User));
  QCoreApplication::postEvent(&thrower, new QEvent(QEvent::User));
  ASSERT_TRUE(QTest::qWaitFor([&] { return thrower.handled == 2; }, 5000));
  ASSERT_EQ(messages.Shown().size(), 1u);
  EXPECT_EQ(messages.Shown()[0].text, QStringLiteral("Fehler bei Bereichsprüfung"));
  EXPECT_EQ(messages.Shown()[0].icon, platform::MessageIcon::Error);

  // A timer that fails keeps firing.
  int ticks = 0;
  QTimer timer;
  QObject::connect(&timer, &QTimer::timeout, [&] {
    ++ticks;
    throw platform::EIntOverflow();
  });
  timer.start(1);
  EXPECT_TRUE(QTest::qWaitFor([&] { return ticks >= 3; }, 5000));
  timer.stop();
  EXPECT_EQ(messages.Shown().size(), 1u + static_cast<std::size_t>(ticks));
}
