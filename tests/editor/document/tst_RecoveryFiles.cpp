// Which recovery file belongs to which map, and which one is offered at start.

#include "editor/document/RecoveryFiles.h"

#include "tests/support/TestSupport.h"

#include <QDateTime>
#include <QFile>

#include <gtest/gtest.h>

namespace {

void Touch(const QString& file, int secondsAgo) {
  testsupport::WriteFileBytes(file.toStdString(), "x");
  QFile handle(file);
  ASSERT_TRUE(handle.open(QIODevice::ReadWrite));
  ASSERT_TRUE(handle.setFileTime(QDateTime::currentDateTime().addSecs(-secondsAgo),
                                 QFileDevice::FileModificationTime));
}

}  // namespace

TEST(RecoveryFiles, NamesPairMapsWithTheirRecoveryFiles) {
  EXPECT_EQ(recovery::RecoveryFileFor(QStringLiteral("/x/arena.vmp"), QStringLiteral("/p/maps")),
            QStringLiteral("/x/arena.vmp.recovery"));
  EXPECT_EQ(recovery::RecoveryFileFor(QString(), QStringLiteral("/p/maps")),
            QStringLiteral("/p/maps/untitled.recovery"));
  EXPECT_EQ(recovery::MapFileOf(QStringLiteral("/x/arena.vmp.recovery")),
            QStringLiteral("/x/arena.vmp"));
  EXPECT_EQ(recovery::MapFileOf(QStringLiteral("/p/maps/untitled.recovery")), QString());
  // A map the user called "untitled" is still a map with a file.
  EXPECT_EQ(recovery::MapFileOf(QStringLiteral("/p/maps/untitled.vmp.recovery")),
            QStringLiteral("/p/maps/untitled.vmp"));
}

TEST(RecoveryFiles, TheNewestOneNewerThanItsMapIsOffered) {
  testsupport::TempDir maps;
  testsupport::TempDir elsewhere;
  const auto in = [](const testsupport::TempDir& dir, const char* name) {
    return QString::fromStdString(dir.File(name));
  };
  EXPECT_EQ(recovery::FindNewestRecovery(in(maps, ""), {}), QString());

  // Saved after the autosave: nothing to offer.
  Touch(in(maps, "alt.vmp.recovery"), 300);
  Touch(in(maps, "alt.vmp"), 100);
  EXPECT_FALSE(recovery::WorthOffering(in(maps, "alt.vmp.recovery")));
  EXPECT_EQ(recovery::FindNewestRecovery(in(maps, ""), {}), QString());

  // An unsaved map's recovery, then one beside a map outside the maps folder that is newer still.
  Touch(in(maps, "untitled.recovery"), 200);
  EXPECT_EQ(recovery::FindNewestRecovery(in(maps, ""), {}), in(maps, "untitled.recovery"));
  Touch(in(elsewhere, "weit.vmp"), 500);
  Touch(in(elsewhere, "weit.vmp.recovery"), 50);
  EXPECT_EQ(recovery::FindNewestRecovery(in(maps, ""), {in(elsewhere, "weit.vmp")}),
            in(elsewhere, "weit.vmp.recovery"));

  // A recovery whose map was deleted is still worth offering.
  QFile::remove(in(elsewhere, "weit.vmp"));
  EXPECT_TRUE(recovery::WorthOffering(in(elsewhere, "weit.vmp.recovery")));
}
