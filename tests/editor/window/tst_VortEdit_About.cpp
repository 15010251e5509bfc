// The about box: the extension list, its texts and its web address.

#include "tests/editor/window/CommandsTestSupport.h"

#include "editor/window/VortEdit_About.h"
#include "editor/window/VortEdit_Icons.h"
#include "render/GLContext.h"
#include "render/OpenGL.h"

#include <QAction>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using editortest::ShellRecorder;
using namespace Qt::StringLiterals;

namespace {

// Used only by the test that needs an open editor. The other two call free functions and do
// without the main window.
class VortEditAboutWindow : public editortest::StartMapTest {};

// Each blank ends a line, so two blanks in a row give an empty line between the words, and a
// single blank gives one empty line. A blank at the very end adds nothing after it, and an empty
// text gives no lines at all.
TEST(VortEditAboutBox, ExtensionWordsOneLineEach) {
  const struct {
    const char* text;
    QStringList lines;
  } cases[] = {
      {"GL_A GL_B ", {u"GL_A"_s, u"GL_B"_s}},
      {"GL_A GL_B", {u"GL_A"_s, u"GL_B"_s}},
      {"GL_A  GL_B", {u"GL_A"_s, QString(), u"GL_B"_s}},
      {"", {}},
      {" ", {QString()}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ExtensionLines(c.text), c.lines) << c.text;
  }
}

TEST(VortEditAboutBox, TheLogosNameTouchesNoEdgeOfThePicture) {
  editortest::EnsureApplication();
  for (const QSize size : {QSize(32, 32), QSize(384, 192)}) {
    const QImage picture = DrawProgramPicture(size.width(), size.height()).toImage();
    for (int y = 0; y < picture.height(); ++y) {
      // The two outermost columns on either side: 0, 1, 30 and 31 for the picture 32 wide.
      for (const int x : {0, 1, picture.width() - 2, picture.width() - 1}) {
        const QColor c = picture.pixelColor(x, y);
        // Picks out strong yellow. (255, 200, 0) would count, while white would not, because its
        // blue is too high.
        EXPECT_FALSE(c.red() > 180 && c.green() > 140 && c.blue() < 110)
            << size.width() << " wide, at " << x << "," << y;
      }
    }
  }
}

TEST_F(VortEditAboutWindow, AboutBoxListsTheExtensionsOnceEachTime) {
  TVortEditor& e = editor();
  VortEditAbout = new TVortEditAbout(&e);
  // glGetString needs a current context, so the view's is made current for this one call.
  render::ActivateGLContext(*ViewDC, *ViewRC);
  const QStringList expected =
      ExtensionLines(reinterpret_cast<const char*>(GL().glGetString(GL_EXTENSIONS)));
  render::DeactivateGLContext();
  // An empty list would let the comparisons below pass without checking anything.
  ASSERT_FALSE(expected.isEmpty());
  for (int round = 0; round < 2; ++round) {
    bool wasVisible = false;
    // Set before trigger(), which returns only once the box has been closed again. The click comes
    // from inside that call, so the captured local is still alive.
    QTimer::singleShot(50, VortEditAbout, [&wasVisible] {
      wasVisible = VortEditAbout->isVisible();
      VortEditAbout->Button1->click();
    });
    e.Info1->trigger();
    EXPECT_TRUE(wasVisible);
    EXPECT_FALSE(VortEditAbout->isVisible());
    // In the second round, a list that was filled again without being cleared would hold twice as
    // many rows.
    ASSERT_EQ(VortEditAbout->GLExtBox->count(), expected.size());
    for (int i = 0; i < expected.size(); ++i) {
      EXPECT_EQ(VortEditAbout->GLExtBox->item(i)->text(), expected[i]);
    }
  }
  EXPECT_EQ(VortEditAbout->windowTitle(), QStringLiteral("Über VortEdit"));
  EXPECT_EQ(VortEditAbout->Button1->text(), QStringLiteral("Schliessen"));
  // The web address stands whole beside the credit line and opens as one.
  EXPECT_LT(VortEditAbout->Label1->geometry().right(), VortEditAbout->Label2->x());
  EXPECT_LE(VortEditAbout->Label2->geometry().right(), VortEditAbout->width());
  ShellRecorder shell;
  QTest::mouseClick(VortEditAbout->Label2, Qt::LeftButton);
  ASSERT_EQ(shell.Opened().size(), 1u);
  // The label shows the address without its scheme, which is put in front when it is opened.
  EXPECT_EQ(shell.Opened()[0], QUrl(u"https://"_s + VortEditAbout->Label2->text()));
  delete VortEditAbout;
  // Deleting the box must also reset the global pointer, or it would be left dangling.
  EXPECT_EQ(VortEditAbout, nullptr);
}

}  // namespace
