// The main window's layout as this desktop draws it.

#include "tests/editor/window/CommandsTestSupport.h"

#include "game/FusewickMapOps.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

class VortEditLayout : public editortest::StartMapTest {};

TEST_F(VortEditLayout, SizeBoxShowsTheLargestSizeWhole) {
  QLineEdit* box = editor().MapSizeEdit;
  box->setText(QString::number(kMaxMapSize));
  // Painting scrolls a text that does not fit so that the cursor at its end shows.
  box->grab();
  EXPECT_EQ(box->cursorPositionAt(QPoint(0, box->height() / 2)), 0);
  EXPECT_LT(box->geometry().right(), editor().Button4->x());
}

TEST_F(VortEditLayout, TheWindowFitsASmallScreenAndThePaletteShowsWholeRows) {
  TVortEditor& e = editor();
  // 1280 x 720 less a title bar and a panel.
  EXPECT_LE(e.minimumSizeHint().height(), 640);
  e.resize(1280, 640);
  ASSERT_TRUE(editortest::WaitFrames(e, 2));
  for (const QWidget* control :
       {static_cast<QWidget*>(e.ObjectList), static_cast<QWidget*>(e.Button3)}) {
    EXPECT_TRUE(e.ObjectGroupBox->rect().contains(control->geometry()))
        << control->objectName().toStdString();
  }
  EXPECT_TRUE(e.TabSheet1->rect().contains(e.ObjectGroupBox->geometry()));
  // Rows of thumbnails, none cut off.
  const int row = e.TextureListView->visualItemRect(e.TextureListView->item(0)).height();
  ASSERT_GT(row, 0);
  EXPECT_EQ(e.TextureListView->viewport()->height() % row, 0)
      << e.TextureListView->viewport()->height() << " / " << row;
}

}  // namespace
