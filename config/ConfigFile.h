#pragma once

#include "platform/Language.h"

#include <QString>

#include <array>
#include <cstdint>
#include <optional>
#include <string>

// The game's settings file "Vortblast3D.ini": what the configuration dialog reads and writes.
// Its sections, keys and encodings are read by the game and must stay exactly so.

// The controls of one player. Names are Windows-1252 bytes, as the file holds them.
struct TPlayerControls {
  uint16_t left = 0;  // virtual-key codes
  uint16_t right = 0;
  uint16_t up = 0;
  uint16_t down = 0;
  uint16_t drop = 0;
  std::string name_left = "no key";
  std::string name_right = "no key";
  std::string name_up = "no key";
  std::string name_down = "no key";
  std::string name_drop = "no key";
  int32_t joystick = 0;  // 0 for none, 1 to 4

  bool operator==(const TPlayerControls&) const = default;
};

inline constexpr int kPlayerCount = 4;
using TPlayerControlsArray = std::array<TPlayerControls, kPlayerCount>;

using platform::TLanguage;

// The display mode the file names (signed, as the profile functions read it).
struct TSavedDisplayMode {
  int32_t sizex = 640;
  int32_t sizey = 480;
  int32_t colordepth = 32;
  int32_t frequency = 60;

  bool operator==(const TSavedDisplayMode&) const = default;
};

// The settings as the dialog holds them.
struct TConfigSettings {
  TLanguage language = TLanguage::German;
  TPlayerControlsArray PlayerControls;
  // 16, 24 or 32; empty when no depth entry is selected (the file held another value).
  std::optional<int32_t> zdepth = 24;
  TSavedDisplayMode displayMode;
  bool shadows = false;
  bool usetruform = false;

  bool operator==(const TConfigSettings&) const = default;
};

// The depth entries of the dialog, in their order.
inline constexpr std::array<int32_t, 3> kDepthEntryBits = {16, 24, 32};

// The file beside the running program.
std::string ConfigFilePath();

// Reads the file in the game's order; a missing file or key gives the defaults. Only "ENG"
// exactly selects English; key codes keep their low 16 bits; a depth other than 16, 24 or 32
// selects no entry. A file that is there but cannot be read gives the defaults too, and
// `unreadable` receives why (platform::IniFile::ReadValues); OK then refuses to write over it.
TConfigSettings ReadConfigFile(const std::string& path, QString* unreadable = nullptr);

// Writes every key, one at a time, in the game's order. An empty `zdepth` leaves the key as it is.
// A key that cannot be written raises platform::EIniFileException; the keys before it stay
// written, the ones after it are not written.
void WriteConfigFile(const std::string& path, const TConfigSettings& settings);
