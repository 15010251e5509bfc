// Folders watched for files that come, change and go, each burst of changes told once it settles.

#include "platform/FolderWatcher.h"

#include "tests/support/TestSupport.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <gtest/gtest.h>

#include <filesystem>

namespace {

constexpr int kSettleMs = 50;

class FolderWatcherTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (QCoreApplication::instance() == nullptr) {
      static int argc = 1;
      static char name[] = "test_platform";
      static char* argv[] = {name, nullptr};
      // Kept for the whole test program.
      new QCoreApplication(argc, argv);
    }
    std::filesystem::create_directories(mDir.File("textures"));
    mWatcher = std::make_unique<platform::TFolderWatcher>(
        std::vector<std::string>{mDir.File("textures"), mDir.File("3ds/objekte")},
        [this] { ++mChanges; }, kSettleMs);
  }

  // Runs the event loop until a change is told, or for `ms` without one; the changes told.
  int Settle(int ms = 3000) {
    mChanges = 0;
    QElapsedTimer clock;
    clock.start();
    while (mChanges == 0 && clock.elapsed() < ms) {
      QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    // Nothing more follows the one report.
    const int told = mChanges;
    const qint64 quiet = clock.elapsed() + qint64{4} * kSettleMs;
    while (clock.elapsed() < quiet) {
      QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    EXPECT_EQ(mChanges, told);
    return told;
  }

  testsupport::TempDir mDir;
  std::unique_ptr<platform::TFolderWatcher> mWatcher;
  int mChanges = 0;
};

TEST_F(FolderWatcherTest, FilesThatComeChangeOrGoAreToldOnceTheySettle) {
  const std::string file = mDir.File("textures/moss.jpg");
  // Many writes in a burst are one change.
  for (int i = 0; i < 5; ++i) {
    testsupport::WriteFileBytes(file, std::string(static_cast<std::size_t>(100 + i), 'x'));
  }
  EXPECT_EQ(Settle(), 1);
  EXPECT_TRUE(mWatcher->Watched().contains(QString::fromStdString(file)));
  // Written in place, as an editor saves a picture again.
  testsupport::WriteFileBytes(file, "changed");
  EXPECT_EQ(Settle(), 1);
  std::filesystem::remove(file);
  EXPECT_EQ(Settle(), 1);
  EXPECT_EQ(Settle(4 * kSettleMs), 0);
}

TEST_F(FolderWatcherTest, AFolderThatIsMadeLaterIsWatchedOnceItIsThere) {
  EXPECT_TRUE(mWatcher->Watched().contains(QString::fromStdString(mDir.Path())));
  std::filesystem::create_directories(mDir.File("3ds/objekte"));
  EXPECT_EQ(Settle(), 1);
  EXPECT_TRUE(mWatcher->Watched().contains(QString::fromStdString(mDir.File("3ds/objekte"))));
  testsupport::WriteFileBytes(mDir.File("3ds/objekte/tree.3ds"), "MM");
  EXPECT_EQ(Settle(), 1);
}

}  // namespace
