/*
 * Drives the TForm1 settings dialog with clicks, keys and emitted signals, then checks its
 * widgets, its PlayerControls and the ini file it leaves behind. A DialogTest case first writes
 * the ini file if it needs one, then calls Open(), acts on the form and reads the result back from
 * disk through Value(). The order matters, because the dialog takes its settings from the file
 * when it opens. Messages the dialog shows are checked through mMessages. One test outside the
 * fixture starts the built program as a process of its own.
 */
#include "config/VortConfig1.h"
#include "platform/Profile.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <cstdlib>
#include <filesystem>
#include <functional>

namespace {

// One application for every dialog test, on the offscreen platform so that focus and keys do not
// depend on a window manager.
void EnsureApplication() {
  // Qt allows one application object per process, so later tests reuse the first. The platform
  // variable has to be set before the constructor, which reads it.
  if (QApplication::instance() == nullptr) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // QApplication keeps referring to argc and argv for as long as it lives, so they are static
    // rather than locals that end with this call.
    static int argc = 1;
    static char name[] = "test_config";
    static char* argv[] = {name, nullptr};
    // Left undeleted on purpose of lifetime: the object has to outlast every test that opens a
    // dialog.
    new QApplication(argc, argv);
  }
}

// Tests refer to these by row. Rows 1 and 2 share 800x600 and differ only in depth and frequency,
// so a match on size alone would pick the wrong one.
const std::vector<platform::DisplayMode> kModes = {
    {640, 480, 32, 60}, {800, 600, 16, 60}, {800, 600, 32, 75}, {1024, 768, 32, 85}};

class DialogTest : public testing::Test {
 protected:
  DialogTest() { EnsureApplication(); }

  // The mode list is passed in as a function, so the rows do not depend on the machine's screen.
  std::unique_ptr<TForm1> Open() {
    auto form = std::make_unique<TForm1>(mPath, [] { return kModes; });
    form->show();
    return form;
  }

  // Reads the file anew on each call, so it sees what was written and not what the form holds. A
  // missing key gives "(none)", which keeps it apart from a key with an empty value.
  std::string Value(const char* section, const char* key) const {
    return platform::FindProfileValue(testsupport::ReadFileBytes(mPath), section, key)
        .value_or("(none)");
  }

  // Has to stay above mPath, whose initializer calls it; members are built in the order they are
  // declared.
  testsupport::TempDir mDir;
  std::string mPath = mDir.File("Vortblast3D.ini");
  testsupport::MessageRecorder mMessages;
};

TEST_F(DialogTest, OpensOnControlsWithEveryCaption) {
  const auto form = Open();
  EXPECT_EQ(form->windowTitle(), u"VortConfig");
  EXPECT_EQ(form->size(), QSize(333, 448));
  EXPECT_EQ(form->PageControl1->count(), 2);
  EXPECT_EQ(form->PageControl1->tabText(0), u"Options");
  EXPECT_EQ(form->PageControl1->tabText(1), u"Controls");
  EXPECT_EQ(form->PageControl1->currentWidget(), form->TabSheet2);
  EXPECT_EQ(form->Button1->text(), u"OK");
  EXPECT_EQ(form->LanguageGroup->title(), u"Language");
  EXPECT_EQ(form->LanguageItems->button(0)->text(), u"Deutsch");
  EXPECT_EQ(form->LanguageItems->button(1)->text(), u"English");
  EXPECT_EQ(form->GroupBox2->title(), u"Displayoptions");
  EXPECT_EQ(form->Label1->text(), u"Resolution :");
  EXPECT_EQ(form->Label2->text(), u"DepthBuffer :");
  EXPECT_EQ(form->Label3->text(), u"Effects :");
  EXPECT_TRUE(form->Label1->font().bold());
  EXPECT_EQ(form->ZDepthList->item(1)->text(), u"24 Bits (recommended)");
  EXPECT_EQ(form->UseShadows->text(), u"Projected Shadows");
  EXPECT_EQ(form->UseTruform->text(), u"TRUFORM (tm)");
  EXPECT_EQ(form->UseTruform->toolTip(), u"Only for Cards that support it (ATI Radeon)");
  EXPECT_EQ(form->Label4->text(), u"Select player :");
  EXPECT_EQ(form->PlayerIndex->itemText(3), u"Player 4");
  EXPECT_EQ(form->Button2->text(), u"Move Left");
  EXPECT_EQ(form->Button6->text(), u"Drop Bomb");
  EXPECT_EQ(form->Label5->text(), u"Use Joystick/Joypad :");
  EXPECT_EQ(form->Joystick->count(), 5);
  EXPECT_EQ(form->Joystick->itemText(0), u"No Joystick/pad");
  EXPECT_EQ(form->Joystick->itemText(4), u"Joystick/pad 4");

  // No file: German, 24 bits, every key "no key", no joystick, the 640 x 480 mode selected.
  EXPECT_TRUE(form->LanguageItems->button(0)->isChecked());
  // value(0) gives a null pointer for an empty list, so a lost selection fails the comparison
  // instead of reading past the end.
  EXPECT_EQ(form->ZDepthList->selectedItems().value(0), form->ZDepthList->item(1));
  EXPECT_EQ(form->DisplayModes->count(), 4);
  EXPECT_EQ(form->DisplayModes->item(0)->text(), u"640x480 - 32 Bit [60 Hz]");
  EXPECT_EQ(form->DisplayModes->selectedItems().value(0), form->DisplayModes->item(0));
  EXPECT_EQ(form->LeftKey->text(), u"no key");
  EXPECT_EQ(form->Joystick->currentIndex(), 0);
}

TEST_F(DialogTest, ShowsTheFileAndWritesItOnOk) {
  // Every section differs from the defaults. The byte 0xC4 is a Latin-1 letter and not valid UTF-8
  // by itself, so it shows whether names pass through the dialog unchanged.
  testsupport::WriteFileBytes(mPath,
                              "[general]\nlanguage=ENG\nusetruform=1\n[player2]\nname_up=\xc4\n"
                              "joystick=9\n[displaymode]\nzdepth=32\nsizex=800\nsizey=600\n"
                              "colordepth=32\nfrequency=75\n");
  const auto form = Open();
  EXPECT_TRUE(form->LanguageItems->button(1)->isChecked());
  EXPECT_TRUE(form->UseTruform->isChecked());
  EXPECT_FALSE(form->UseShadows->isChecked());
  EXPECT_EQ(form->ZDepthList->selectedItems().value(0), form->ZDepthList->item(2));
  // All four values have to match: 800x600 also fits row 1, but 32 bits at 75 Hz fits only row 2.
  EXPECT_EQ(form->DisplayModes->selectedItems().value(0), form->DisplayModes->item(2));

  form->PlayerIndex->setCurrentIndex(1);
  // Qt sends activated only for a user's choice, not for setCurrentIndex, so the tests emit it
  // themselves to make the form react.
  emit form->PlayerIndex->activated(1);
  EXPECT_EQ(form->UpKey->text(), QString(QChar(0xC4)));
  EXPECT_EQ(form->Joystick->currentIndex(), -1);  // 9 is no entry

  // Row 1 is 800x600 with 16 bits, so after OK sizex is still 800 while colordepth goes from 32 to
  // 16.
  form->DisplayModes->setCurrentRow(1);
  form->UseShadows->setChecked(true);
  QTest::mouseClick(form->Button1, Qt::LeftButton);
  EXPECT_FALSE(form->isVisible());
  EXPECT_EQ(Value("general", "language"), "ENG");
  EXPECT_EQ(Value("general", "shadows"), "1");
  EXPECT_EQ(Value("player2", "name_up"), "\xc4");
  // The box had no entry to show for 9, yet the number is written back as it was read; an empty
  // box must not turn into 0 or -1.
  EXPECT_EQ(Value("player2", "joystick"), "9");
  EXPECT_EQ(Value("displaymode", "zdepth"), "32");
  EXPECT_EQ(Value("displaymode", "sizex"), "800");
  EXPECT_EQ(Value("displaymode", "colordepth"), "16");
  EXPECT_TRUE(mMessages.Shown().empty());
}

TEST_F(DialogTest, OkWithoutSelectionsKeepsTheValuesReadAtStart) {
  // Neither value has an entry: the depth list has no 20 and kModes has no 1280x1024, so both
  // lists open with nothing selected.
  testsupport::WriteFileBytes(mPath, "[displaymode]\nzdepth=20\nsizex=1280\nsizey=1024\n");
  const auto form = Open();
  EXPECT_TRUE(form->ZDepthList->selectedItems().isEmpty());
  EXPECT_TRUE(form->DisplayModes->selectedItems().isEmpty());
  form->Button1Click();
  EXPECT_EQ(Value("displaymode", "zdepth"), "20");
  EXPECT_EQ(Value("displaymode", "sizex"), "1280");
  EXPECT_EQ(Value("displaymode", "sizey"), "1024");
  // The file had no colordepth, so this 32 is the default taken at start, written along with the
  // rest.
  EXPECT_EQ(Value("displaymode", "colordepth"), "32");
}

TEST_F(DialogTest, ClosingWithoutOkLeavesTheFileUntouched) {
  const std::string before = "[general]\nlanguage=ENG\n";
  testsupport::WriteFileBytes(mPath, before);
  const auto form = Open();
  // Changes a setting and captures a key, so there is something unsaved when the form closes. Both
  // must stay in memory only.
  form->LanguageItems->button(0)->setChecked(true);
  form->Button2Click();
  QTest::keyClick(form->Button2, Qt::Key_A);
  form->close();
  EXPECT_EQ(testsupport::ReadFileBytes(mPath), before);
}

TEST_F(DialogTest, KeyCaptureTakesTheKeyBeforeTheFocusedControl) {
  const auto form = Open();
  QTest::mouseClick(form->Button4, Qt::LeftButton);
  EXPECT_EQ(form->UpKey->text(), u"Press Key");
  // The player box has the focus; it must not see the arrow key.
  form->PlayerIndex->setFocus();
  // Sent straight to the combo box, where Down would normally move to the next entry. The index
  // staying at 0 proves that the capture took the key first.
  QTest::keyClick(form->PlayerIndex, Qt::Key_Down);
  EXPECT_EQ(form->PlayerIndex->currentIndex(), 0);
  EXPECT_EQ(form->UpKey->text(), u"Down");
  // The form stores its own key number, 40 for Down, and not Qt's much larger Key_Down value.
  EXPECT_EQ(form->PlayerControls[0].up, 40);
  EXPECT_FALSE(form->KeyCapture.WaitingForKey());

  // Alt does not end the wait.
  QTest::mouseClick(form->Button6, Qt::LeftButton);
  QTest::keyClick(form->Button6, Qt::Key_Alt, Qt::AltModifier);
  EXPECT_EQ(form->DropKey->text(), u"Press Key");
  EXPECT_TRUE(form->KeyCapture.WaitingForKey());

  // A second button moves the target; the first row keeps "Press Key" until the key arrives.
  QTest::mouseClick(form->Button2, Qt::LeftButton);
  EXPECT_EQ(form->DropKey->text(), u"Press Key");
  EXPECT_EQ(form->LeftKey->text(), u"Press Key");

  // A player change shows the other player but leaves the target with player 1.
  form->PlayerIndex->setCurrentIndex(2);
  emit form->PlayerIndex->activated(2);
  EXPECT_EQ(form->LeftKey->text(), u"no key");
  // Space on a focused button would normally click it and start another wait. Here it ends the
  // wait begun by Button2 and goes to player 1, although player 3 is on show.
  QTest::keyClick(form->Button2, Qt::Key_Space);
  EXPECT_EQ(form->PlayerControls[0].left, 0x20);
  EXPECT_EQ(form->PlayerControls[0].name_left, "Space");
  EXPECT_EQ(form->PlayerControls[2], TPlayerControls{});
  // Button6 was waiting first, but Button2 took the target over, so the drop action never received
  // a key.
  EXPECT_EQ(form->PlayerControls[0].drop, 0);

  // Once idle, keys reach the controls again.
  QTest::keyClick(form->PlayerIndex, Qt::Key_Down);
  // Counts on from index 2, set above, so one Down gives 3.
  EXPECT_EQ(form->PlayerIndex->currentIndex(), 3);
}

TEST_F(DialogTest, JoystickHeldByAnotherPlayerIsRefused) {
  // Player 2 is index 1 in the box and in PlayerControls, and player 4 is index 3. Joystick
  // entries count from 0 for none, so entry 3 is joystick 3, which player 4 holds.
  testsupport::WriteFileBytes(mPath, "[player2]\njoystick=1\n[player4]\njoystick=3\n");
  const auto form = Open();
  form->PlayerIndex->setCurrentIndex(1);
  emit form->PlayerIndex->activated(1);
  form->Joystick->setCurrentIndex(3);
  emit form->Joystick->activated(3);
  // ASSERT rather than EXPECT, because the next lines index the first message.
  ASSERT_EQ(mMessages.Shown().size(), 1u);
  EXPECT_EQ(mMessages.Shown()[0].text, u"Joystick/pad 3 has already been assigned to player 4!");
  EXPECT_EQ(mMessages.Shown()[0].caption, u"VortConfig");
  EXPECT_EQ(form->PlayerControls[1].joystick, 1);
  EXPECT_EQ(form->Joystick->currentIndex(), 1);  // the player's previous choice again

  form->Joystick->setCurrentIndex(1);  // its own number: accepted silently
  emit form->Joystick->activated(1);
  form->Joystick->setCurrentIndex(2);
  emit form->Joystick->activated(2);
  // Still the one message from the refusal: neither the player's own joystick 1 nor the free
  // joystick 2 adds another.
  EXPECT_EQ(mMessages.Shown().size(), 1u);
  EXPECT_EQ(form->PlayerControls[1].joystick, 2);
  form->Button1Click();
  EXPECT_EQ(Value("player2", "joystick"), "2");
}

TEST_F(DialogTest, ListsKeepTheirSelectionAgainstCtrlClickAndCtrlSpace) {
  const auto form = Open();
  // The dialog opens on the Controls page, so the page with the lists has to be brought up before
  // they can be clicked or take the focus.
  form->PageControl1->setCurrentWidget(form->TabSheet1);
  QListWidget* depth = form->ZDepthList;
  // Ctrl+click on a selected row normally deselects it, and row 1 is selected by default. The
  // click goes to the viewport because visualItemRect gives viewport coordinates.
  QTest::mouseClick(depth->viewport(), Qt::LeftButton, Qt::ControlModifier,
                    depth->visualItemRect(depth->item(1)).center());
  QListWidget* modes = form->DisplayModes;
  modes->setFocus();
  // Ctrl+Space is the keyboard's way to toggle the current row, here row 0.
  QTest::keyClick(modes, Qt::Key_Space, Qt::ControlModifier);
  EXPECT_EQ(depth->selectedItems().value(0), depth->item(1));
  EXPECT_EQ(modes->selectedItems().value(0), modes->item(0));

  // Another entry still takes the selection over.
  QTest::mouseClick(depth->viewport(), Qt::LeftButton, Qt::NoModifier,
                    depth->visualItemRect(depth->item(2)).center());
  form->Button1Click();
  EXPECT_EQ(Value("displaymode", "zdepth"), "32");
  EXPECT_EQ(Value("displaymode", "sizex"), "640");
}

// Lines that end in a lone CR are lines, as the game's platform reads them: every setting shows,
// and OK replaces each key where it stands instead of adding a default copy.
TEST_F(DialogTest, ASettingsFileWithLinesEndingInALoneCarriageReturnKeepsItsValues) {
  testsupport::WriteFileBytes(mPath,
                              "[general]\rlanguage=ENG\rshadows=1\r[player1]\rleft=37\r"
                              "name_left=Left\r[displaymode]\rzdepth=16\r");
  const auto form = Open();
  EXPECT_TRUE(mMessages.Shown().empty());
  EXPECT_TRUE(form->LanguageItems->button(1)->isChecked());
  EXPECT_TRUE(form->UseShadows->isChecked());
  EXPECT_EQ(form->LeftKey->text(), u"Left");
  EXPECT_EQ(form->ZDepthList->selectedItems().value(0), form->ZDepthList->item(0));
  QTest::mouseClick(form->Button1, Qt::LeftButton);
  EXPECT_FALSE(form->isVisible());
  const std::string text = testsupport::ReadFileBytes(mPath);
  // The section header keeps its lone CR, while the lines OK replaces now end in CRLF.
  EXPECT_TRUE(text.starts_with("[general]\rlanguage=ENG\r\nshadows=1\r\n")) << text;
  for (const char* key : {"language=", "shadows=", "zdepth=", "[general]", "[player1]"}) {
    // The first and the last place found are the same when the text occurs once; an appended copy
    // would make them differ.
    EXPECT_EQ(text.find(key), text.rfind(key)) << key << " written twice";
  }
  EXPECT_EQ(Value("player1", "left"), "37");
  EXPECT_EQ(Value("player1", "name_left"), "Left");
}

// A file that is there but cannot be read is named when the dialog opens, and OK's failure says
// why; the file keeps every byte.
TEST_F(DialogTest, ASettingsFileThatCannotBeReadIsNamedAndNotWrittenOver) {
  // Each case makes an unreadable path in its own way and names the reason expected in both
  // messages.
  const struct {
    const char* what;
    std::function<void(const std::string&)> make;
    const char* reason;
  } cases[] = {
      {"a line too long",
       [](const std::string& path) {
         // 70 << 10 is 71680 characters on one line. The language=ENG before it is readable, yet
         // the dialog is still expected to show the default language.
         testsupport::WriteFileBytes(
             path, "[general]\nlanguage=ENG\n; " + std::string(std::size_t{70} << 10, 'x') + "\n");
       },
       "Zeile zu lang"},
      {"a folder", [](const std::string& path) { std::filesystem::create_directory(path); },
       "Zugriff verweigert"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const testsupport::TempDir dir;
    // Open() uses mPath, so it is pointed at this pass's own folder. The form is declared after
    // dir and is therefore destroyed before the folder goes.
    mPath = dir.File("Vortblast3D.ini");
    c.make(mPath);
    const bool folder = std::filesystem::is_directory(mPath);
    // A folder has no bytes to compare, so its text stays empty and the comparison at the end is
    // skipped.
    const std::string before = folder ? std::string() : testsupport::ReadFileBytes(mPath);
    // Drops the messages of the previous case, so that the counts of 1 and 2 below hold for each
    // pass.
    mMessages.Clear();
    const auto form = Open();
    ASSERT_EQ(mMessages.Shown().size(), 1u);
    EXPECT_EQ(mMessages.Shown()[0].text,
              QString::fromStdString(mPath + " cannot be read: " + c.reason) +
                  QStringLiteral(" \u2014 OK will not write over it"));
    EXPECT_TRUE(form->LanguageItems->button(0)->isChecked());  // the default

    QTest::mouseClick(form->Button1, Qt::LeftButton);
    ASSERT_EQ(mMessages.Shown().size(), 2u);
    EXPECT_EQ(mMessages.Shown()[1].text,
              QString::fromStdString("Schreiben in " + mPath + " nicht möglich: " + c.reason));
    // A failed write leaves the dialog open, so the user's choices are not lost.
    EXPECT_TRUE(form->isVisible());
    if (!folder) {
      EXPECT_EQ(testsupport::ReadFileBytes(mPath), before);
    }
  }
}

TEST(VortConfigProgram, StartsAndWritesNothingUntilOk) {
  EnsureApplication();
  const char* bin = std::getenv("VORT_BIN_DIR");
  // Has to stop the test here, since a null pointer must not reach the std::string built from bin
  // below.
  ASSERT_NE(bin, nullptr) << "VORT_BIN_DIR is not set";
  // A copy in a folder of its own, since the program writes beside itself.
  testsupport::TempDir dir;
  const std::string program = dir.File("VortConfig");
  std::filesystem::copy_file(std::string(bin) + "/VortConfig", program);
  QProcess process;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  process.setProcessEnvironment(environment);
  process.start(QString::fromStdString(program), {});
  ASSERT_TRUE(process.waitForStarted());
  // False is the wanted result: the program is still running after 1.5 seconds. If it ended early,
  // its error output is shown.
  EXPECT_FALSE(process.waitForFinished(1500)) << process.readAllStandardError().toStdString();
  process.terminate();
  // Waits for the end, so that the process is gone before its object and its folder are destroyed,
  // and the file check comes after its last chance to write.
  process.waitForFinished();
  EXPECT_FALSE(std::filesystem::exists(dir.File("Vortblast3D.ini")));
}

TEST_F(DialogTest, AKeyThatServesTwiceIsMarkedAndAKeyCanBeCleared) {
  // Key 37 serves player 1's left and player 2's up, while 32 is used once. That makes DropKey the
  // sample for the unmarked colour.
  testsupport::WriteFileBytes(mPath,
                              "[player1]\nleft=37\nname_left=Left\ndrop=32\nname_drop=Space\n"
                              "[player2]\nup=37\nname_up=Left\n");
  const auto form = Open();
  const QColor plain = form->DropKey->palette().color(QPalette::WindowText);
  EXPECT_NE(form->LeftKey->palette().color(QPalette::WindowText), plain);
  EXPECT_EQ(form->LeftKey->toolTip(), u"Also Move Up of Player 2");
  EXPECT_TRUE(form->DropKey->toolTip().isEmpty());

  // Nothing is refused: the same key for a third action marks that one too.
  QTest::mouseClick(form->Button6, Qt::LeftButton);
  QTest::keyClick(form->Button6, Qt::Key_Left);
  EXPECT_EQ(form->PlayerControls[0].drop, 37);
  // The tool tip names every other action with the same key, in player order, and leaves out the
  // action it belongs to.
  EXPECT_EQ(form->DropKey->toolTip(), u"Also Move Left of Player 1; also Move Up of Player 2");
  EXPECT_NE(form->DropKey->palette().color(QPalette::WindowText), plain);

  // "no key" in the key button's context menu takes the key away.
  QTimer::singleShot(0, [] {
    // Queued before the menu is opened, because the signal below returns only after a choice is
    // made. The wait covers the case that the timer fires before the menu is up.
    ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activePopupWidget() != nullptr; }));
    QWidget* menu = QApplication::activePopupWidget();
    // Down moves to the first entry, and Return picks it.
    QTest::keyClick(menu, Qt::Key_Down);
    QTest::keyClick(menu, Qt::Key_Return);
  });
  emit form->Button2->customContextMenuRequested(QPoint(4, 4));
  EXPECT_EQ(form->PlayerControls[0].left, 0);
  EXPECT_EQ(form->PlayerControls[0].name_left, "no key");
  EXPECT_EQ(form->LeftKey->text(), u"no key");
  // Many actions now share key 0, but 0 means no key and is not marked as a double use.
  EXPECT_TRUE(form->LeftKey->toolTip().isEmpty());
  // Clearing one key also refreshes the others: player 1's left drops out of this tool tip, and
  // player 2's up remains.
  EXPECT_EQ(form->DropKey->toolTip(), u"Also Move Up of Player 2");
  QTest::mouseClick(form->Button1, Qt::LeftButton);
  // A cleared key is written as 0 with its name, rather than being removed from the file.
  EXPECT_EQ(Value("player1", "left"), "0");
  EXPECT_EQ(Value("player1", "name_left"), "no key");
}

}  // namespace
