// The main window's layout as this desktop draws it.

#include "tests/editor/window/CommandsTestSupport.h"

#include "game/FusewickMapOps.h"

#include <QLineEdit>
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

}  // namespace
