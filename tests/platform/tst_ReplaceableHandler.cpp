// The replaceable handlers behind message boxes, the shell and the file dialogs.

#include "platform/MessageBox.h"
#include "platform/ReplaceableHandler.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

TEST(ReplaceableHandler, InstallingHandsBackTheOneReplaced) {
  platform::TReplaceableHandler<std::function<int()>> handler;
  EXPECT_FALSE(handler.Current());
  EXPECT_FALSE(handler.Install([] { return 1; }));
  const std::function<int()> first = handler.Install([] { return 2; });
  ASSERT_TRUE(first);
  EXPECT_EQ(first(), 1);
  EXPECT_EQ(handler.Current()(), 2);
  handler.Install(first);
  EXPECT_EQ(handler.Current()(), 1);
}

TEST(ReplaceableHandler, AHandlerMayShowAnotherBoxAndReplaceItself) {
  // A modal box runs an event loop in which other boxes open: the handler runs outside the lock.
  std::vector<QString> shown;
  platform::MessageHandler previous;
  previous = platform::SetMessageHandler([&](const platform::MessageRequest& request) {
    shown.push_back(request.text);
    if (request.text == QStringLiteral("outer")) {
      platform::ShowMessage(QStringLiteral("inner"));
      platform::SetMessageHandler(previous);
    }
    return platform::MessageResult::Ok;
  });
  platform::ShowMessage(QStringLiteral("outer"));
  EXPECT_EQ(shown, (std::vector<QString>{QStringLiteral("outer"), QStringLiteral("inner")}));
  EXPECT_FALSE(platform::SetMessageHandler({}));
}
