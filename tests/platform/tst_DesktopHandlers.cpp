#include "platform/DesktopHandlers.h"

#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

using platform::DesktopPlaces;

// A desktop made of a config folder and a data folder with the given lists and entries.
class DesktopHandlersTest : public testing::Test {
 protected:
  DesktopHandlersTest() {
    std::filesystem::create_directories(mDir.File("data/applications"));
    std::filesystem::create_directories(mDir.File("config"));
    places.configFolders = {Q("config")};
    places.dataFolders = {Q("data")};
  }

  QString Q(const std::string& name) const { return QString::fromStdString(mDir.File(name)); }
  void Entry(const std::string& name, bool terminal) {
    testsupport::WriteFileBytes(mDir.File("data/applications/" + name),
                                std::string("[Desktop Entry]\nName=") + name + "\nExec=" + name +
                                    " %u\nTerminal=" + (terminal ? "true" : "false") + "\n");
  }
  void List(const std::string& file, const std::string& text) {
    testsupport::WriteFileBytes(mDir.File(file), text);
  }

  testsupport::TempDir mDir;
  DesktopPlaces places;
};

TEST_F(DesktopHandlersTest, OnlyAProgramWithAWindowCounts) {
  const QString html = QStringLiteral("text/html");
  EXPECT_FALSE(platform::HasWindowedHandler(html, places)) << "nothing at all";
  places.browser = QStringLiteral("some-browser");
  EXPECT_TRUE(platform::HasWindowedHandler(html, places)) << "$BROWSER for web pages";
  EXPECT_FALSE(platform::HasWindowedHandler(QStringLiteral("image/png"), places));
  places.browser.clear();

  // The first program the installed entries announce, a pager in a terminal: the page's source.
  Entry("less.desktop", true);
  Entry("viewer.desktop", false);
  List("data/applications/mimeinfo.cache",
       "[MIME Cache]\ntext/html=less.desktop;viewer.desktop;\n");
  EXPECT_FALSE(platform::HasWindowedHandler(html, places));
  // A default that is not installed is passed over; one that is wins.
  List("config/mimeapps.list", "[Default Applications]\ntext/html=gone.desktop;viewer.desktop;\n");
  EXPECT_TRUE(platform::HasWindowedHandler(html, places));
  List("config/mimeapps.list", "[Default Applications]\ntext/html=less.desktop\n");
  EXPECT_FALSE(platform::HasWindowedHandler(html, places));
}

}  // namespace
