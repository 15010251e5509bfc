// The scatter through the real window: its key shows the popup, a click on the map scatters with
// the popup's choices as one step, "Neu würfeln" puts another seed's result in its place, and
// another tool hides the popup. The rule and the step are tested without a window
// (tests/game/tst_Scatter.cpp, tests/editor/document/tst_MapDocument.cpp).

#include "tests/editor/window/EditorTestSupport.h"

#include "editor/document/MapDocument.h"
#include "editor/tools/ScatterTool.h"
#include "editor/window/VortEdit_ScatterPopup.h"
#include "game/FusewickMapOps.h"
#include "game/Scatter.h"

#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class VortEditScatter : public editortest::SharedEditorTest {
 protected:
  void SetUpCase() override {
    TMap map = editortest::PaletteStartMap(editor());
    for (const TCellPos corner : {TCellPos{1, 1}, TCellPos{19, 19}}) {
      FieldAt(map, corner.X, corner.Z).Special = corner.X == 1 ? 1 : 2;
    }
    editor().Document().ReplaceMap(map);
    editor().TextureListView->setCurrentRow(1);
  }
};

TEST_F(VortEditScatter, AClickScattersThePopupsChoiceAndAgainReplacesIt) {
  TVortEditor& e = editor();
  auto* popup = e.findChild<TScatterPopup*>();
  ASSERT_NE(popup, nullptr);
  e.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&e));
  QTest::keyClick(view(), Qt::Key_Z);
  ASSERT_STREQ(e.Tools().Chosen().Info().Id, kScatterToolId);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(popup));
  EXPECT_EQ(popup->Shares.Density->value(), 70);
  popup->Shares.Density->setValue(40);
  popup->Seed.Seed->setValue(1234);

  const TMap before = editortest::Still(e.Document().Map());
  const int steps = e.Document().StepCount();
  const auto expected = [&] {
    TMap map = before;
    ApplyScatter(map,
                 PlanScatter(before, ScatterSettingsOf(e.Tools().State(), e.TextureCaption(1))));
    return map;
  };
  QTest::mouseClick(view(), Qt::LeftButton, {}, CellCentre(10, 10));
  EXPECT_EQ(editortest::Still(Map), expected());
  EXPECT_EQ(e.Document().StepCount(), steps + 1);

  popup->Seed.Again->click();
  EXPECT_NE(popup->Seed.Seed->value(), 1234);
  EXPECT_EQ(e.Tools().State().Scatter.Seed, static_cast<std::uint64_t>(popup->Seed.Seed->value()));
  EXPECT_EQ(editortest::Still(Map), expected());
  EXPECT_EQ(e.Document().StepCount(), steps + 1);
  e.Document().Undo();
  EXPECT_EQ(editortest::Still(Map), before);

  QTest::keyClick(view(), Qt::Key_B);
  EXPECT_FALSE(popup->isVisible());
}

}  // namespace
