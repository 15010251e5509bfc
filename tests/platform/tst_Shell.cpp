/*
 * Checks how a target text becomes a URL, and that opening one hands this URL to the installed
 * handler and returns the handler's answer.
 */
#include "platform/Shell.h"

#include <QDir>

#include <gtest/gtest.h>

#include <vector>

TEST(Shell, FileNamesResolveAgainstTheCurrentFolderAndAddressesStay) {
  const QString here = QDir::currentPath();
  // Backslashes become slashes, and a relative name is joined to the current folder. A colon alone
  // doesn't make an address: "a:b.html" stays a file name, unlike the https and mailto targets.
  const struct {
    QString target;
    QUrl url;
  } cases[] = {
      {QStringLiteral("editor_deutsch.html"),
       QUrl::fromLocalFile(here + QStringLiteral("/editor_deutsch.html"))},
      {QStringLiteral("manuals\\editor english.html"),
       QUrl::fromLocalFile(here + QStringLiteral("/manuals/editor english.html"))},
      {QStringLiteral("/tmp/a.html"), QUrl::fromLocalFile(QStringLiteral("/tmp/a.html"))},
      {QStringLiteral("https://www.vortblast3d.de/"),
       QUrl(QStringLiteral("https://www.vortblast3d.de/"))},
      {QStringLiteral("mailto:karten@vortblast3d.de"),
       QUrl(QStringLiteral("mailto:karten@vortblast3d.de"))},
      {QStringLiteral("a:b.html"), QUrl::fromLocalFile(here + QStringLiteral("/a:b.html"))},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(platform::ShellTargetUrl(c.target), c.url) << c.target.toStdString();
  }
}

TEST(Shell, OpenGoesThroughTheInstalledHandler) {
  std::vector<QUrl> opened;
  const platform::ShellOpenHandler previous = platform::SetShellOpenHandler([&](const QUrl& url) {
    opened.push_back(url);
    // false stands for a failed opening and has to come back out of ShellOpen.
    return false;
  });
  EXPECT_FALSE(platform::ShellOpen(QStringLiteral("editor_english.html")));
  // The handler holds a reference to the local vector, so it must be gone before the test returns.
  platform::SetShellOpenHandler(previous);
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0].fileName(), QStringLiteral("editor_english.html"));
  EXPECT_TRUE(opened[0].isLocalFile());
}
