// The recent maps list: newest first, each file once however it was named, at most eight, and
// kept in the editor's own settings file.

#include "editor/document/RecentMaps.h"

#include "tests/support/TestSupport.h"

#include <QSettings>

#include <gtest/gtest.h>

TEST(RecentMaps, NewestFirstOnceEachAndCapped) {
  QStringList list;
  for (int i = 1; i <= 10; ++i) {
    list = recentmaps::WithFileAdded(list, QStringLiteral("/maps/m%1.vmp").arg(i));
  }
  ASSERT_EQ(list.size(), recentmaps::kMaxRecentMaps);
  EXPECT_EQ(list.front(), QStringLiteral("/maps/m10.vmp"));
  EXPECT_EQ(list.back(), QStringLiteral("/maps/m3.vmp"));

  // The same file under another spelling moves to the front instead of appearing twice.
  list = recentmaps::WithFileAdded(list, QStringLiteral("/maps/./sub/../m5.vmp"));
  EXPECT_EQ(list.size(), recentmaps::kMaxRecentMaps);
  EXPECT_EQ(list.front(), QStringLiteral("/maps/m5.vmp"));
  EXPECT_EQ(list.count(QStringLiteral("/maps/m5.vmp")), 1);
  EXPECT_EQ(list[1], QStringLiteral("/maps/m10.vmp"));
}

TEST(RecentMaps, SurviveInTheSettingsFileAndIgnoreJunk) {
  testsupport::TempDir folder;
  const QString file = QString::fromStdString(folder.File("VortEdit.ini"));
  const QStringList list{QStringLiteral("/a/eins.vmp"), QStringLiteral("/b/zwei & drei.vmp")};
  {
    QSettings settings(file, QSettings::IniFormat);
    recentmaps::Write(settings, list);
  }
  EXPECT_EQ(recentmaps::Read(QSettings(file, QSettings::IniFormat)), list);

  // A hand-edited file with empty entries and too many names.
  testsupport::WriteFileBytes(folder.File("VortEdit.ini"),
                              "[General]\nRecentMaps=, a, b, c, d, e, f, g, h, i, j\n");
  const QStringList read = recentmaps::Read(QSettings(file, QSettings::IniFormat));
  EXPECT_EQ(read.size(), recentmaps::kMaxRecentMaps);
  EXPECT_FALSE(read.contains(QString()));
}
