/*
 * Feeds Qt key strokes to the platform layer and checks the Windows virtual-key code and the
 * display name that come back. Each table row is one run of the same test body: the stroke becomes
 * a VirtualKey, and that key, not its bare code, is then asked for its name. A separate test
 * covers which strokes count as system keys. The rows share no state, so their order affects
 * nothing but their numbering.
 */
#include "platform/VirtualKeys.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

using platform::KeyStroke;

// One row: the stroke that goes in and the two results it must give. Code and name are both
// needed, because several keys share a code: 37 is "Left" from the arrow key and "Num 4" from the
// keypad, and 0x10 is "Shift" or "Right Shift".
struct KeyCase {
  const char* what;
  // Qt key and modifiers come first, then up to three numbers: the key's place, then two more that
  // tell sides and layout keys apart. A row that needs a later number writes 0 for an earlier one
  // it leaves out, as the right Ctrl rows do.
  KeyStroke stroke;
  // 0 stands for a key without a code; its name is then expected to be empty.
  uint16_t code;
  // Accented names are single bytes, such as "\xd6" for the O umlaut, so a name returned in UTF-8
  // would fail the comparison.
  const char* name;
};

// GoogleTest prints a failing row through this operator; without it the row would appear as a dump
// of raw bytes. It has to stay in the namespace of KeyCase to be found by argument-dependent
// lookup.
std::ostream& operator<<(std::ostream& out, const KeyCase& c) { return out << c.what; }

constexpr Qt::KeyboardModifiers kNone = Qt::NoModifier;
constexpr Qt::KeyboardModifiers kShift = Qt::ShiftModifier;
// This flag separates keys that share a Qt key: Key_Slash is 0xBF "/" without it and 0x6F "Num /"
// with it.
constexpr Qt::KeyboardModifiers kKeypad = Qt::KeypadModifier;

class VirtualKeyTest : public testing::TestWithParam<KeyCase> {};

TEST_P(VirtualKeyTest, GivesTheGamesCodeAndName) {
  const KeyCase& c = GetParam();
  const platform::VirtualKey key = platform::VirtualKeyFromQt(c.stroke);
  // A non-fatal check, so a wrong code still lets the name be compared and one run reports both.
  EXPECT_EQ(key.code, c.code);
  EXPECT_EQ(platform::VirtualKeyName(key), c.name);
}

// Rows that look alike pin down which input wins. Key_Slash with Shift at place 16 gives 0x37 "7",
// because the place tells which digit key was pressed, while a plain Key_Slash gives 0xBF. At
// place 34 a Cyrillic letter falls back to 0xDB "[", but a dead circumflex that the layout names
// gives 0xDC "^". Key_Ugrave at place 48 takes its code 0xDE from the place and its name from the
// letter. GoogleTest numbers the rows from 0, so a row inserted in the middle renumbers those
// after it, which matters to filters that pick a row by number.
INSTANTIATE_TEST_SUITE_P(
    Keys, VirtualKeyTest,
    testing::Values(
        KeyCase{"letter", {Qt::Key_A, kNone}, 0x41, "A"},
        KeyCase{"letter with Shift", {Qt::Key_Z, kShift}, 0x5A, "Z"},
        KeyCase{"digit", {Qt::Key_7, kNone}, 0x37, "7"},
        KeyCase{"shifted digit on a US keyboard", {Qt::Key_Exclam, kShift}, 0x31, "1"},
        KeyCase{"shifted digit known by its place", {Qt::Key_Slash, kShift, 16}, 0x37, "7"},
        KeyCase{"function key", {Qt::Key_F1, kNone}, 0x70, "F1"},
        KeyCase{"F12", {Qt::Key_F12, kNone}, 0x7B, "F12"},
        KeyCase{"arrow left", {Qt::Key_Left, kNone}, 37, "Left"},
        KeyCase{"arrow up", {Qt::Key_Up, kNone}, 38, "Up"},
        KeyCase{"arrow right", {Qt::Key_Right, kNone}, 39, "Right"},
        KeyCase{"arrow down", {Qt::Key_Down, kNone}, 40, "Down"},
        KeyCase{"space", {Qt::Key_Space, kNone}, 0x20, "Space"},
        KeyCase{"enter", {Qt::Key_Return, kNone}, 0x0D, "Enter"},
        KeyCase{"escape", {Qt::Key_Escape, kNone}, 0x1B, "Esc"},
        KeyCase{"tab", {Qt::Key_Tab, kNone}, 0x09, "Tab"},
        KeyCase{"backspace", {Qt::Key_Backspace, kNone}, 0x08, "Backspace"},
        KeyCase{"insert", {Qt::Key_Insert, kNone}, 0x2D, "Insert"},
        KeyCase{"delete", {Qt::Key_Delete, kNone}, 0x2E, "Delete"},
        KeyCase{"home", {Qt::Key_Home, kNone}, 0x24, "Home"},
        KeyCase{"end", {Qt::Key_End, kNone}, 0x23, "End"},
        KeyCase{"page up", {Qt::Key_PageUp, kNone}, 0x21, "Page Up"},
        KeyCase{"page down", {Qt::Key_PageDown, kNone}, 0x22, "Page Down"},
        KeyCase{"pause", {Qt::Key_Pause, kNone}, 0x13, "Pause"},
        KeyCase{"caps lock", {Qt::Key_CapsLock, kNone}, 0x14, "Caps Lock"},
        KeyCase{"keypad digit", {Qt::Key_4, kKeypad}, 0x64, "Num 4"},
        KeyCase{"keypad 4 with Num Lock off", {Qt::Key_Left, kKeypad}, 37, "Num 4"},
        KeyCase{"keypad 5 with Num Lock off", {Qt::Key_Clear, kKeypad}, 0x0C, "Num 5"},
        KeyCase{"keypad enter", {Qt::Key_Enter, kKeypad}, 0x0D, "Num Enter"},
        KeyCase{"keypad plus", {Qt::Key_Plus, kKeypad}, 0x6B, "Num +"},
        KeyCase{"keypad minus", {Qt::Key_Minus, kKeypad}, 0x6D, "Num -"},
        KeyCase{"keypad times", {Qt::Key_Asterisk, kKeypad}, 0x6A, "Num *"},
        KeyCase{"keypad divide", {Qt::Key_Slash, kKeypad}, 0x6F, "Num /"},
        KeyCase{"keypad decimal", {Qt::Key_Comma, kKeypad}, 0x6E, "Num Del"},
        KeyCase{"num lock", {Qt::Key_NumLock, kNone}, 0x90, "Num Lock"},
        KeyCase{"left shift", {Qt::Key_Shift, kShift, 50, 0xFFE1}, 0x10, "Shift"},
        KeyCase{"right shift", {Qt::Key_Shift, kShift, 62, 0xFFE2}, 0x10, "Right Shift"},
        KeyCase{"left ctrl", {Qt::Key_Control, Qt::ControlModifier, 37}, 0x11, "Ctrl"},
        KeyCase{
            "right ctrl", {Qt::Key_Control, Qt::ControlModifier, 0, 0xFFE4}, 0x11, "Right Ctrl"},
        KeyCase{"right ctrl known by the layout",
                {Qt::Key_Control, Qt::ControlModifier, 0, 0, 0xFFE4},
                0x11,
                "Right Ctrl"},
        KeyCase{"shifted German plus named by the layout",
                {Qt::Key_Asterisk, kShift, 35, 0x2A, '+'},
                0xBB,
                "+"},
        KeyCase{"shifted German o umlaut named by the layout",
                {Qt::Key_Odiaeresis, kShift, 47, 0xD6, 0xF6},
                0xC0,
                "\xd6"},
        KeyCase{"French dead circumflex named by the layout",
                {Qt::Key_Dead_Circumflex, kNone, 34, 0xFE52, 0xFE52},
                0xDC,
                "^"},
        KeyCase{"windows key", {Qt::Key_Super_L, kNone}, 0x5B, "Left Windows"},
        KeyCase{"right windows key", {Qt::Key_Meta, kNone, 134}, 0x5C, "Right Windows"},
        KeyCase{"menu key", {Qt::Key_Menu, kNone}, 0x5D, "Application"},
        KeyCase{"semicolon", {Qt::Key_Semicolon, kNone}, 0xBA, ";"},
        KeyCase{"colon names its key", {Qt::Key_Colon, kShift}, 0xBA, ";"},
        KeyCase{"comma", {Qt::Key_Comma, kNone}, 0xBC, ","},
        KeyCase{"minus", {Qt::Key_Minus, kNone}, 0xBD, "-"},
        KeyCase{"period", {Qt::Key_Period, kNone}, 0xBE, "."},
        KeyCase{"slash", {Qt::Key_Slash, kNone}, 0xBF, "/"},
        KeyCase{"brackets", {Qt::Key_BracketLeft, kNone}, 0xDB, "["},
        KeyCase{"question mark known by its place", {Qt::Key_Question, kShift, 61}, 0xBF, "/"},
        KeyCase{"German umlaut", {Qt::Key_Udiaeresis, kNone}, 0xBA, "\xdc"},
        KeyCase{"German sharp s", {Qt::Key_ssharp, kNone}, 0xDB, "\xdf"},
        KeyCase{"German plus", {Qt::Key_Plus, kNone}, 0xBB, "+"},
        KeyCase{"German hash", {Qt::Key_NumberSign, kNone}, 0xBF, "#"},
        KeyCase{"German less-than key", {Qt::Key_Less, kNone, 94}, 0xE2, "<"},
        KeyCase{"dead circumflex", {Qt::Key_Dead_Circumflex, kNone}, 0xDC, "^"},
        KeyCase{"volume up", {Qt::Key_VolumeUp, kNone}, 0xAF, "Volume Up"},
        KeyCase{"volume down", {Qt::Key_VolumeDown, kNone}, 0xAE, "Volume Down"},
        KeyCase{"mute", {Qt::Key_VolumeMute, kNone}, 0xAD, "Mute"},
        KeyCase{"play/pause", {Qt::Key_MediaPlay, kNone}, 0xB3, "Play/Pause"},
        KeyCase{"next track", {Qt::Key_MediaNext, kNone}, 0xB0, "Next Track"},
        KeyCase{"previous track", {Qt::Key_MediaPrevious, kNone}, 0xB1, "Previous Track"},
        KeyCase{"media stop", {Qt::Key_MediaStop, kNone}, 0xB2, "Stop"},
        KeyCase{"browser back", {Qt::Key_Back, kNone}, 0xA6, "Browser Back"},
        KeyCase{"browser home", {Qt::Key_HomePage, kNone}, 0xAC, "Browser Home"},
        KeyCase{"mail", {Qt::Key_LaunchMail, kNone}, 0xB4, "Mail"},
        KeyCase{"calculator", {Qt::Key_Calculator, kNone}, 0xB7, "App 2"},
        KeyCase{"sleep", {Qt::Key_Sleep, kNone}, 0x5F, "Sleep"},
        KeyCase{"help", {Qt::Key_Help, kNone}, 0x2F, "Help"},
        KeyCase{"ctrl+break", {Qt::Key_Cancel, Qt::ControlModifier}, 0x03, "Break"},
        KeyCase{"Cyrillic letter on the Q key", {0x0419, kNone, 24}, 'Q', "Q"},
        KeyCase{"Cyrillic letter on the M key", {0x042C, kNone, 58}, 'M', "M"},
        KeyCase{"shifted Greek letter on the L key", {0x039B, kShift, 46}, 'L', "L"},
        KeyCase{"Cyrillic letter on the ; key", {0x0416, kNone, 47}, 0xBA, ";"},
        KeyCase{"Cyrillic letter on the [ key", {0x0425, kNone, 34}, 0xDB, "["},
        KeyCase{"French u grave on the ' key", {Qt::Key_Ugrave, kNone, 48}, 0xDE, "\xd9"},
        KeyCase{"dead diaeresis on the [ key", {Qt::Key_Dead_Diaeresis, kNone, 34}, 0xDB, "["},
        KeyCase{"no code for a key without place", {Qt::Key_Launch5, kNone}, 0, ""}));

// Alt counts with or without its own modifier flag, since a stroke of the Alt key itself may
// arrive either way. Another key counts when Alt is held, and F10 counts alone, as in Windows' own
// split between system and ordinary key messages.
TEST(VirtualKeys, AltCombinationsAltAndF10AreSystemKeys) {
  EXPECT_TRUE(platform::IsSystemKey({Qt::Key_Alt, Qt::AltModifier}));
  EXPECT_TRUE(platform::IsSystemKey({Qt::Key_Alt, Qt::NoModifier}));
  EXPECT_TRUE(platform::IsSystemKey({Qt::Key_AltGr, Qt::NoModifier}));
  EXPECT_TRUE(platform::IsSystemKey({Qt::Key_X, Qt::AltModifier}));
  EXPECT_TRUE(platform::IsSystemKey({Qt::Key_F10, Qt::NoModifier}));
  // The last two are counterexamples: a neighbouring function key, and the same X as above with
  // Ctrl in place of Alt, so neither function keys nor modifiers in general qualify.
  EXPECT_FALSE(platform::IsSystemKey({Qt::Key_F9, Qt::NoModifier}));
  EXPECT_FALSE(platform::IsSystemKey({Qt::Key_X, Qt::ControlModifier}));
}

}  // namespace
