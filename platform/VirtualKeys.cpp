#include "platform/VirtualKeys.h"

#include "platform/Codepage.h"

#include <array>
#include <string_view>
#include <utility>

namespace platform {
namespace {

// X11 key symbols and key codes of the right-hand modifiers and of the keys whose place matters.
constexpr std::array<quint32, 5> kRightKeySyms = {0xFFE2, 0xFFE4, 0xFFE8, 0xFFEA, 0xFFEC};
constexpr std::array<quint32, 4> kRightKeyCodes = {62, 105, 108, 134};
// The ten keys have consecutive codes, 10 to 19, with "0" last; VirtualKeyFromQt computes the
// digit from that.
constexpr quint32 kFirstDigitRowCode = 10;  // "1" .. "9", "0" in a row on every layout
constexpr quint32 kOem102Code = 94;

// One table row. The left side is an int because it holds Qt::Key values, which do not fit in 16
// bits, as well as plain characters and X11 key codes; which of these it is depends on the table.
struct CodePair {
  int from;
  uint16_t to;
};

// Keys that are the same on every layout.
constexpr CodePair kNamedKeys[] = {
    {Qt::Key_Backspace, vk::kBack},    {Qt::Key_Tab, vk::kTab},
    {Qt::Key_Backtab, vk::kTab},       {Qt::Key_Return, vk::kReturn},
    {Qt::Key_Shift, vk::kShift},       {Qt::Key_Control, vk::kControl},
    {Qt::Key_Alt, vk::kMenu},          {Qt::Key_AltGr, vk::kMenu},
    {Qt::Key_Pause, vk::kPause},       {Qt::Key_CapsLock, vk::kCapital},
    {Qt::Key_Escape, vk::kEscape},     {Qt::Key_Space, vk::kSpace},
    {Qt::Key_PageUp, vk::kPrior},      {Qt::Key_PageDown, vk::kNext},
    {Qt::Key_End, vk::kEnd},           {Qt::Key_Home, vk::kHome},
    {Qt::Key_Left, vk::kLeft},         {Qt::Key_Up, vk::kUp},
    {Qt::Key_Right, vk::kRight},       {Qt::Key_Down, vk::kDown},
    {Qt::Key_Print, vk::kSnapshot},    {Qt::Key_Insert, vk::kInsert},
    {Qt::Key_Delete, vk::kDelete},     {Qt::Key_Super_L, vk::kLWin},
    {Qt::Key_Super_R, vk::kRWin},      {Qt::Key_Meta, vk::kLWin},
    {Qt::Key_Menu, vk::kApps},         {Qt::Key_NumLock, vk::kNumLock},
    {Qt::Key_ScrollLock, vk::kScroll}, {Qt::Key_Clear, vk::kClear},
    {Qt::Key_Cancel, vk::kCancel},     {Qt::Key_SysReq, vk::kSnapshot},
    {Qt::Key_Select, vk::kSelect},     {Qt::Key_Printer, vk::kPrint},
    {Qt::Key_Execute, vk::kExecute},   {Qt::Key_Help, vk::kHelp},
    {Qt::Key_Sleep, vk::kSleep},       {Qt::Key_Play, vk::kPlay},
    {Qt::Key_Zoom, vk::kZoom},
};

// Browser, volume, media and launch keys; Qt names "My Computer" and "Calculator" two ways.
constexpr CodePair kMediaKeys[] = {
    {Qt::Key_Back, vk::kBrowserBack},          {Qt::Key_Forward, vk::kBrowserForward},
    {Qt::Key_Refresh, vk::kBrowserRefresh},    {Qt::Key_Stop, vk::kBrowserStop},
    {Qt::Key_Search, vk::kBrowserSearch},      {Qt::Key_Favorites, vk::kBrowserFavorites},
    {Qt::Key_HomePage, vk::kBrowserHome},      {Qt::Key_VolumeMute, vk::kVolumeMute},
    {Qt::Key_VolumeDown, vk::kVolumeDown},     {Qt::Key_VolumeUp, vk::kVolumeUp},
    {Qt::Key_MediaNext, vk::kMediaNextTrack},  {Qt::Key_MediaPrevious, vk::kMediaPrevTrack},
    {Qt::Key_MediaStop, vk::kMediaStop},       {Qt::Key_MediaPlay, vk::kMediaPlayPause},
    {Qt::Key_MediaPause, vk::kMediaPlayPause}, {Qt::Key_MediaTogglePlayPause, vk::kMediaPlayPause},
    {Qt::Key_LaunchMail, vk::kLaunchMail},     {Qt::Key_LaunchMedia, vk::kLaunchMediaSelect},
    {Qt::Key_Launch0, vk::kLaunchApp1},        {Qt::Key_Explorer, vk::kLaunchApp1},
    {Qt::Key_Launch1, vk::kLaunchApp2},        {Qt::Key_Calculator, vk::kLaunchApp2},
};

// Keys of the numeric keypad, with Num Lock on and off.
constexpr CodePair kKeypadKeys[] = {
    {Qt::Key_Asterisk, vk::kMultiply},
    {Qt::Key_Plus, vk::kAdd},
    {Qt::Key_Minus, vk::kSubtract},
    {Qt::Key_Period, vk::kDecimal},
    {Qt::Key_Comma, vk::kDecimal},
    {Qt::Key_Slash, vk::kDivide},
    {Qt::Key_Enter, vk::kReturn},
    {Qt::Key_Return, vk::kReturn},
    {Qt::Key_Insert, vk::kInsert},
    {Qt::Key_End, vk::kEnd},
    {Qt::Key_Down, vk::kDown},
    {Qt::Key_PageDown, vk::kNext},
    {Qt::Key_Left, vk::kLeft},
    {Qt::Key_Clear, vk::kClear},
    {Qt::Key_Right, vk::kRight},
    {Qt::Key_Home, vk::kHome},
    {Qt::Key_Up, vk::kUp},
    {Qt::Key_PageUp, vk::kPrior},
    {Qt::Key_Delete, vk::kDelete},
};

// Punctuation as typed without Shift, on US and German keyboards (Latin-1 upper case, as Qt
// reports it). The platform picks the code by the character the key gives.
constexpr CodePair kPlainPunctuation[] = {
    {';', vk::kOem1},
    {'=', vk::kOemPlus},
    {'+', vk::kOemPlus},
    {',', vk::kOemComma},
    {'-', vk::kOemMinus},
    {'.', vk::kOemPeriod},
    {'/', vk::kOem2},
    {'#', vk::kOem2},
    {'`', vk::kOem3},
    {'[', vk::kOem4},
    {'\\', vk::kOem5},
    {']', vk::kOem6},
    {'\'', vk::kOem7},
    {'<', vk::kOem102},
    {0xDC, vk::kOem1},
    {0xD6, vk::kOem3},
    {0xC4, vk::kOem7},
    {0xDF, vk::kOem4},
    {0xB4, vk::kOem6},
    {'^', vk::kOem5},
    {Qt::Key_Dead_Circumflex, vk::kOem5},
    {Qt::Key_Dead_Acute, vk::kOem6},
    {Qt::Key_Dead_Grave, vk::kOem3},
};

// Characters typed with Shift on a US keyboard, by the key that gives them.
constexpr CodePair kShiftedPunctuation[] = {
    {'!', '1'},           {'@', '2'},           {'#', '3'},
    {'$', '4'},           {'%', '5'},           {'^', '6'},
    {'&', '7'},           {'*', '8'},           {'(', '9'},
    {')', '0'},           {':', vk::kOem1},     {'+', vk::kOemPlus},
    {'<', vk::kOemComma}, {'_', vk::kOemMinus}, {'>', vk::kOemPeriod},
    {'?', vk::kOem2},     {'~', vk::kOem3},     {'{', vk::kOem4},
    {'|', vk::kOem5},     {'}', vk::kOem6},     {'"', vk::kOem7},
};

// X11 key codes of the punctuation keys, by their place on a US keyboard.
constexpr CodePair kPunctuationPlaces[] = {
    {20, vk::kOemMinus}, {21, vk::kOemPlus},   {34, vk::kOem4}, {35, vk::kOem6},
    {47, vk::kOem1},     {48, vk::kOem7},      {49, vk::kOem3}, {51, vk::kOem5},
    {59, vk::kOemComma}, {60, vk::kOemPeriod}, {61, vk::kOem2}, {94, vk::kOem102},
};

// X11 key codes of the letter keys, row by row, with the letters of a US keyboard: a layout
// without Latin letters (Cyrillic, Greek, ...) gives these codes by place.
struct LetterRow {
  // Key code of the row's first letter. The codes run on without a gap, so letters[i] belongs to
  // firstCode + i.
  quint32 firstCode;
  std::string_view letters;
};
constexpr LetterRow kLetterRows[] = {{24, "QWERTYUIOP"}, {38, "ASDFGHJKL"}, {52, "ZXCVBNM"}};

// Linear search; the first matching row wins. A result of 0 means "not found", which works only as
// long as no table maps a key to code 0. Callers test for it to go on to their next rule.
template <size_t N>
uint16_t Lookup(const CodePair (&table)[N], int from) {
  for (const CodePair& pair : table) {
    if (pair.from == from) {
      return pair.to;
    }
  }
  return 0;
}

template <typename T, size_t N>
bool Contains(const std::array<T, N>& values, T value) {
  for (const T v : values) {
    if (v == value) {
      return true;
    }
  }
  return false;
}

bool IsRightHand(const KeyStroke& stroke) {
  return Contains(kRightKeySyms, stroke.nativeVirtualKey) ||
         Contains(kRightKeySyms, stroke.layoutKeySym) ||
         Contains(kRightKeyCodes, stroke.nativeScanCode);
}

// The Qt key of the character the layout gives for the key without Shift (Latin-1 upper case,
// or a dead key), for the punctuation keys; 0 for any other key.
int LayoutPunctuation(const KeyStroke& stroke) {
  constexpr quint32 kFirstDeadSym = 0xFE50;  // dead_grave; Qt numbers its dead keys alike
  constexpr quint32 kLastDeadSym = 0xFE8F;
  const quint32 symbol = stroke.layoutKeySym;
  if (symbol >= kFirstDeadSym && symbol <= kLastDeadSym) {
    return static_cast<int>(Qt::Key_Dead_Grave + (symbol - kFirstDeadSym));
  }
  const bool latin1 = (symbol > 0x20 && symbol < 0x7F) || (symbol >= 0xA0 && symbol <= 0xFF);
  const bool alphanumeric = (symbol >= '0' && symbol <= '9') || (symbol >= 'A' && symbol <= 'Z') ||
                            (symbol >= 'a' && symbol <= 'z');
  if (!latin1 || alphanumeric) {
    return 0;
  }
  return UpperWindows1252(static_cast<unsigned char>(symbol));
}

// The Windows-1252 character for a key's name. Dead keys have Qt values far above one byte, so
// they are turned into the accent they carry. Other values count only below 0x100, where Qt's key
// values follow Latin-1; a Cyrillic letter, for example, gives 0, and the name then falls back on
// the code.
char PunctuationLabel(int key) {
  switch (key) {
    case Qt::Key_Dead_Circumflex:
      return '^';
    case Qt::Key_Dead_Acute:
      return static_cast<char>(0xB4);
    case Qt::Key_Dead_Grave:
      return '`';
    default:
      return key > 0 && key < 0x100 ? static_cast<char>(key) : '\0';
  }
}

VirtualKey PunctuationKey(const KeyStroke& stroke) {
  // The layout's own character names the key, as without Shift, wherever the table knows it.
  if (const int plain = LayoutPunctuation(stroke)) {
    if (const uint16_t code = Lookup(kPlainPunctuation, plain)) {
      return VirtualKey{code, KeyPlace::Main, PunctuationLabel(plain)};
    }
  }
  if (stroke.modifiers.testFlag(Qt::ShiftModifier)) {
    // The shifted character says little about the key; its place says more when it is known.
    uint16_t code = Lookup(kPunctuationPlaces, static_cast<int>(stroke.nativeScanCode));
    if (code == 0) {
      code = Lookup(kShiftedPunctuation, stroke.key);
    }
    return VirtualKey{code, KeyPlace::Main, 0};
  }
  const uint16_t code = Lookup(kPlainPunctuation, stroke.key);
  return VirtualKey{code, KeyPlace::Main, code != 0 ? PunctuationLabel(stroke.key) : '\0'};
}

// The code of a letter or punctuation key by its place, for characters no table knows.
uint16_t CodeByPlace(quint32 scan) {
  // The size check ends each row before the next key. Code 40 is the third of the row starting at
  // 38 and gives "D"; code 34 is 10 past 24, outside the ten letters of that row, and goes on to
  // the punctuation table as kOem4. The test against firstCode comes first because the subtraction
  // is unsigned and would wrap.
  for (const LetterRow& row : kLetterRows) {
    if (scan >= row.firstCode && scan - row.firstCode < row.letters.size()) {
      return static_cast<uint16_t>(row.letters[scan - row.firstCode]);
    }
  }
  return Lookup(kPunctuationPlaces, static_cast<int>(scan));
}

// Names of the keys whose name does not follow the layout, as an English system gives them.
const char* FixedName(uint16_t code) {
  static constexpr std::pair<uint16_t, const char*> kNames[] = {
      {vk::kBack, "Backspace"},
      {vk::kTab, "Tab"},
      {vk::kClear, "Num 5"},
      {vk::kReturn, "Enter"},
      {vk::kShift, "Shift"},
      {vk::kControl, "Ctrl"},
      {vk::kMenu, "Alt"},
      {vk::kPause, "Pause"},
      {vk::kCapital, "Caps Lock"},
      {vk::kEscape, "Esc"},
      {vk::kSpace, "Space"},
      {vk::kPrior, "Page Up"},
      {vk::kNext, "Page Down"},
      {vk::kEnd, "End"},
      {vk::kHome, "Home"},
      {vk::kLeft, "Left"},
      {vk::kUp, "Up"},
      {vk::kRight, "Right"},
      {vk::kDown, "Down"},
      {vk::kSnapshot, "Prnt Scrn"},
      {vk::kInsert, "Insert"},
      {vk::kDelete, "Delete"},
      {vk::kLWin, "Left Windows"},
      {vk::kRWin, "Right Windows"},
      {vk::kApps, "Application"},
      {vk::kMultiply, "Num *"},
      {vk::kAdd, "Num +"},
      {vk::kSubtract, "Num -"},
      {vk::kDecimal, "Num Del"},
      {vk::kDivide, "Num /"},
      {vk::kNumLock, "Num Lock"},
      {vk::kScroll, "Scroll Lock"},
      {vk::kCancel, "Break"},
      {vk::kSelect, "Select"},
      {vk::kPrint, "Print"},
      {vk::kExecute, "Execute"},
      {vk::kHelp, "Help"},
      {vk::kSleep, "Sleep"},
      {vk::kBrowserBack, "Browser Back"},
      {vk::kBrowserForward, "Browser Forward"},
      {vk::kBrowserRefresh, "Browser Refresh"},
      {vk::kBrowserStop, "Browser Stop"},
      {vk::kBrowserSearch, "Browser Search"},
      {vk::kBrowserFavorites, "Browser Favorites"},
      {vk::kBrowserHome, "Browser Home"},
      {vk::kVolumeMute, "Mute"},
      {vk::kVolumeDown, "Volume Down"},
      {vk::kVolumeUp, "Volume Up"},
      {vk::kMediaNextTrack, "Next Track"},
      {vk::kMediaPrevTrack, "Previous Track"},
      {vk::kMediaStop, "Stop"},
      {vk::kMediaPlayPause, "Play/Pause"},
      {vk::kLaunchMail, "Mail"},
      {vk::kLaunchMediaSelect, "Media"},
      {vk::kLaunchApp1, "App 1"},
      {vk::kLaunchApp2, "App 2"},
      {vk::kPlay, "Play"},
      {vk::kZoom, "Zoom"},
  };
  for (const auto& [c, name] : kNames) {
    if (c == code) {
      return name;
    }
  }
  // Null for letters, digits, keypad digits, function keys and punctuation; VirtualKeyName builds
  // those names from the code or the label.
  return nullptr;
}

// With Num Lock off the keypad gives the codes of the editing keys, but keeps its own names.
const char* KeypadName(uint16_t code) {
  static constexpr std::pair<uint16_t, const char*> kNames[] = {
      {vk::kReturn, "Num Enter"}, {vk::kInsert, "Num 0"}, {vk::kEnd, "Num 1"},
      {vk::kDown, "Num 2"},       {vk::kNext, "Num 3"},   {vk::kLeft, "Num 4"},
      {vk::kClear, "Num 5"},      {vk::kRight, "Num 6"},  {vk::kHome, "Num 7"},
      {vk::kUp, "Num 8"},         {vk::kPrior, "Num 9"},  {vk::kDelete, "Num Del"},
  };
  for (const auto& [c, name] : kNames) {
    if (c == code) {
      return name;
    }
  }
  // Null sends VirtualKeyName on to the general names, so keypad operators such as kAdd get "Num
  // +" from FixedName.
  return nullptr;
}

// Stands in when a key has no label of its own, as after a stroke with Shift. 0 for a code outside
// the table, which leaves the key's name empty.
char UsLabel(uint16_t code) {
  static constexpr std::pair<uint16_t, char> kLabels[] = {
      {vk::kOem1, ';'},      {vk::kOemPlus, '='}, {vk::kOemComma, ','}, {vk::kOemMinus, '-'},
      {vk::kOemPeriod, '.'}, {vk::kOem2, '/'},    {vk::kOem3, '`'},     {vk::kOem4, '['},
      {vk::kOem5, '\\'},     {vk::kOem6, ']'},    {vk::kOem7, '\''},    {vk::kOem102, '\\'},
  };
  for (const auto& [c, label] : kLabels) {
    if (c == code) {
      return label;
    }
  }
  return 0;
}

}  // namespace

VirtualKey VirtualKeyFromQt(const KeyStroke& stroke) {
  const int key = stroke.key;
  // The keypad has to be tested before the other tables, since Qt gives its keys the same values
  // as their twins elsewhere: "+" would otherwise become kOemPlus instead of kAdd, and Key_Left
  // would lose the place that names it "Num 4". Key_Enter is accepted without the keypad modifier
  // too. A keypad key missing from the table goes on to the rules below.
  if (stroke.modifiers.testFlag(Qt::KeypadModifier) || key == Qt::Key_Enter) {
    if (key >= Qt::Key_0 && key <= Qt::Key_9) {
      return VirtualKey{static_cast<uint16_t>(vk::kNumpad0 + (key - Qt::Key_0)), KeyPlace::Keypad};
    }
    if (const uint16_t code = Lookup(kKeypadKeys, key)) {
      return VirtualKey{code, KeyPlace::Keypad};
    }
  }
  if (const uint16_t code = Lookup(kNamedKeys, key)) {
    const bool right = IsRightHand(stroke);
    // Key_Meta maps to the left Windows key in the table, so the native values have to correct it
    // for the right one.
    if (code == vk::kLWin && right) {
      return VirtualKey{vk::kRWin, KeyPlace::Main};
    }
    // Only these three keep one code for both sides and need the place to tell them apart; the
    // Windows keys have a code for each side.
    const bool sided = code == vk::kShift || code == vk::kControl || code == vk::kMenu;
    return VirtualKey{code, sided && right ? KeyPlace::Right : KeyPlace::Main};
  }
  if (const uint16_t code = Lookup(kMediaKeys, key)) {
    return VirtualKey{code, KeyPlace::Main};
  }
  if (key >= Qt::Key_F1 && key <= Qt::Key_F24) {
    return VirtualKey{static_cast<uint16_t>(vk::kF1 + (key - Qt::Key_F1)), KeyPlace::Main};
  }
  // Qt's letter values equal the virtual-key codes, both being the upper-case ASCII letters, so
  // the value passes through unchanged.
  if (key >= Qt::Key_A && key <= Qt::Key_Z) {
    return VirtualKey{static_cast<uint16_t>(key), KeyPlace::Main};
  }
  // The digit row and the extra key beside Shift are known by their place on every layout.
  const quint32 scan = stroke.nativeScanCode;
  // This has to come before the character rules, because the row gives other characters with Shift
  // or on other layouts. On a German keyboard Shift+7 arrives as "/" with key code 16: 16 - 10 + 1
  // = 7, so the code is '7'. Key code 19 gives 10 % 10 = 0, the "0" at the end of the row.
  if (scan >= kFirstDigitRowCode && scan < kFirstDigitRowCode + 10) {
    const quint32 digit = (scan - kFirstDigitRowCode + 1) % 10;
    return VirtualKey{static_cast<uint16_t>('0' + digit), KeyPlace::Main};
  }
  // Without this, a layout that puts "\" on this key would get kOem5 from the character table.
  // With Shift down the place table in PunctuationKey finds the same code, but without a label.
  if (scan == kOem102Code && !stroke.modifiers.testFlag(Qt::ShiftModifier)) {
    return VirtualKey{vk::kOem102, KeyPlace::Main, PunctuationLabel(key)};
  }
  // Digits that did not come from the digit row's key codes, for example when the key code is 0;
  // the character itself is then the code.
  if (key >= Qt::Key_0 && key <= Qt::Key_9) {
    return VirtualKey{static_cast<uint16_t>(key), KeyPlace::Main};
  }
  VirtualKey punctuation = PunctuationKey(stroke);
  // A character in no table keeps its label but takes its code from the place. "Ù" on key code 48
  // becomes kOem7 with the label 0xD9, so the name is not the US "'". If the place is unknown as
  // well, the code stays 0.
  if (punctuation.code == 0) {
    // The name shows the layout's character where Windows-1252 holds it, else the key's own.
    const bool plain = !stroke.modifiers.testFlag(Qt::ShiftModifier);
    punctuation =
        VirtualKey{CodeByPlace(scan), KeyPlace::Main, plain ? PunctuationLabel(key) : '\0'};
  }
  return punctuation;
}

std::string VirtualKeyName(const VirtualKey& key) {
  const uint16_t code = key.code;
  std::string name;
  // The place is checked before the code's general name, because kReturn on the keypad is "Num
  // Enter" and elsewhere "Enter". FixedName cannot be null in the branch for the right side, as
  // its table holds all three codes.
  if (key.place == KeyPlace::Keypad && KeypadName(code) != nullptr) {
    name = KeypadName(code);
  } else if (key.place == KeyPlace::Right &&
             (code == vk::kShift || code == vk::kControl || code == vk::kMenu)) {
    name = std::string("Right ") + FixedName(code);
  } else if (const char* fixed = FixedName(code)) {
    name = fixed;
  } else if ((code >= '0' && code <= '9') || (code >= 'A' && code <= 'Z')) {
    name = std::string(1, static_cast<char>(code));
  } else if (code >= vk::kNumpad0 && code < vk::kNumpad0 + 10) {
    // Appended rather than concatenated: GCC 12 at -O3 warns falsely on "literal" + string.
    name = "Num ";
    name += std::to_string(code - vk::kNumpad0);
  } else if (code >= vk::kF1 && code < vk::kF1 + 24) {
    name = "F";
    // Counted from 1: 0x74 - 0x70 + 1 gives "F5".
    name += std::to_string(code - vk::kF1 + 1);
  } else if (const char label = key.label != 0 ? key.label : UsLabel(code)) {
    // The cast to unsigned char keeps labels such as 0xDC from turning negative where char is
    // signed. kOem1 with that label is named by the layout's own letter, without a label ";".
    name = std::string(1, static_cast<char>(UpperWindows1252(static_cast<unsigned char>(label))));
  }
  return name.substr(0, 32);
}

bool IsSystemKey(const KeyStroke& stroke) {
  // The key is tested beside the modifier, so the press of Alt itself counts even if the event
  // does not list Alt as held yet.
  return stroke.modifiers.testFlag(Qt::AltModifier) || stroke.key == Qt::Key_Alt ||
         stroke.key == Qt::Key_AltGr || stroke.key == Qt::Key_F10;
}

}  // namespace platform
