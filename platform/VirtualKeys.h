#pragma once

#include <QString>
#include <Qt>

#include <cstdint>
#include <string>

namespace platform {

// Windows virtual-key codes the game reads from its settings.
namespace vk {
inline constexpr uint16_t kCancel = 0x03;  // Ctrl+Break
inline constexpr uint16_t kBack = 0x08;
inline constexpr uint16_t kTab = 0x09;
inline constexpr uint16_t kClear = 0x0C;
inline constexpr uint16_t kReturn = 0x0D;
inline constexpr uint16_t kShift = 0x10;
inline constexpr uint16_t kControl = 0x11;
inline constexpr uint16_t kMenu = 0x12;  // Alt
inline constexpr uint16_t kPause = 0x13;
inline constexpr uint16_t kCapital = 0x14;
inline constexpr uint16_t kEscape = 0x1B;
inline constexpr uint16_t kSpace = 0x20;
inline constexpr uint16_t kPrior = 0x21;
inline constexpr uint16_t kNext = 0x22;
inline constexpr uint16_t kEnd = 0x23;
inline constexpr uint16_t kHome = 0x24;
inline constexpr uint16_t kLeft = 0x25;
inline constexpr uint16_t kUp = 0x26;
inline constexpr uint16_t kRight = 0x27;
inline constexpr uint16_t kDown = 0x28;
inline constexpr uint16_t kSelect = 0x29;
inline constexpr uint16_t kPrint = 0x2A;
inline constexpr uint16_t kExecute = 0x2B;
inline constexpr uint16_t kSnapshot = 0x2C;
inline constexpr uint16_t kInsert = 0x2D;
inline constexpr uint16_t kDelete = 0x2E;
inline constexpr uint16_t kHelp = 0x2F;
inline constexpr uint16_t kLWin = 0x5B;
inline constexpr uint16_t kRWin = 0x5C;
inline constexpr uint16_t kApps = 0x5D;
inline constexpr uint16_t kSleep = 0x5F;
inline constexpr uint16_t kNumpad0 = 0x60;
inline constexpr uint16_t kMultiply = 0x6A;
inline constexpr uint16_t kAdd = 0x6B;
inline constexpr uint16_t kSubtract = 0x6D;
inline constexpr uint16_t kDecimal = 0x6E;
inline constexpr uint16_t kDivide = 0x6F;
inline constexpr uint16_t kF1 = 0x70;
inline constexpr uint16_t kF10 = 0x79;
inline constexpr uint16_t kNumLock = 0x90;
inline constexpr uint16_t kScroll = 0x91;
inline constexpr uint16_t kBrowserBack = 0xA6;
inline constexpr uint16_t kBrowserForward = 0xA7;
inline constexpr uint16_t kBrowserRefresh = 0xA8;
inline constexpr uint16_t kBrowserStop = 0xA9;
inline constexpr uint16_t kBrowserSearch = 0xAA;
inline constexpr uint16_t kBrowserFavorites = 0xAB;
inline constexpr uint16_t kBrowserHome = 0xAC;
inline constexpr uint16_t kVolumeMute = 0xAD;
inline constexpr uint16_t kVolumeDown = 0xAE;
inline constexpr uint16_t kVolumeUp = 0xAF;
inline constexpr uint16_t kMediaNextTrack = 0xB0;
inline constexpr uint16_t kMediaPrevTrack = 0xB1;
inline constexpr uint16_t kMediaStop = 0xB2;
inline constexpr uint16_t kMediaPlayPause = 0xB3;
inline constexpr uint16_t kLaunchMail = 0xB4;
inline constexpr uint16_t kLaunchMediaSelect = 0xB5;
inline constexpr uint16_t kLaunchApp1 = 0xB6;
inline constexpr uint16_t kLaunchApp2 = 0xB7;
inline constexpr uint16_t kOem1 = 0xBA;  // ";" on a US keyboard
inline constexpr uint16_t kOemPlus = 0xBB;
inline constexpr uint16_t kOemComma = 0xBC;
inline constexpr uint16_t kOemMinus = 0xBD;
inline constexpr uint16_t kOemPeriod = 0xBE;
inline constexpr uint16_t kOem2 = 0xBF;    // "/"
inline constexpr uint16_t kOem3 = 0xC0;    // "`"
inline constexpr uint16_t kOem4 = 0xDB;    // "["
inline constexpr uint16_t kOem5 = 0xDC;    // "\"
inline constexpr uint16_t kOem6 = 0xDD;    // "]"
inline constexpr uint16_t kOem7 = 0xDE;    // "'"
inline constexpr uint16_t kOem102 = 0xE2;  // the extra key beside left Shift ("<" in Germany)
inline constexpr uint16_t kPlay = 0xFA;
inline constexpr uint16_t kZoom = 0xFB;
}  // namespace vk

// What a key-down event of Qt tells about the key.
struct KeyStroke {
  int key = 0;  // Qt::Key
  Qt::KeyboardModifiers modifiers;
  quint32 nativeScanCode = 0;    // X11 key code; 0 when not known
  quint32 nativeVirtualKey = 0;  // X11 key symbol; 0 when not known
  // The X11 key symbol the key gives without Shift in the layout in use (LayoutKeySym); 0 when
  // not known. The names of character keys follow it, as the platform's names follow the layout.
  quint32 layoutKeySym = 0;
};

// Where a key lies, as far as its name depends on it.
enum class KeyPlace { Main, Keypad, Right };

// A key as the game's platform reports it.
struct VirtualKey {
  uint16_t code = 0;  // 0: the key has no virtual-key code
  KeyPlace place = KeyPlace::Main;
  // For the punctuation keys: the character the key gives without Shift (Windows-1252),
  // which the key's name shows; 0 takes the one of a US keyboard.
  char label = 0;
};

// The virtual-key code of a key-down, with what its name needs. Letter and punctuation keys
// that the layout gives no Latin character for get the code of their place on the keyboard.
VirtualKey VirtualKeyFromQt(const KeyStroke& stroke);

// The name the platform shows for a key (Windows-1252, at most 32 characters): "A", "7", "F5",
// "Left", "Num 4", "Right Ctrl", "Space", ";" ... Empty when the platform has no name for it.
std::string VirtualKeyName(const VirtualKey& key);

// Keys pressed with Alt held, Alt itself and F10 arrive as system keys, not as key-downs.
bool IsSystemKey(const KeyStroke& stroke);

}  // namespace platform
