#include "config/ConfigFile.h"

#include "platform/Directory.h"
#include "platform/Profile.h"

#include <algorithm>
#include <string_view>

namespace {

constexpr std::string_view kFileName = "Vortblast3D.ini";
constexpr std::string_view kGeneral = "general";
constexpr std::string_view kDisplayMode = "displaymode";
constexpr std::string_view kNoKey = "no key";

std::string PlayerSection(int index) { return "player" + std::to_string(index + 1); }

uint16_t KeyCode(int32_t value) { return static_cast<uint16_t>(static_cast<uint32_t>(value)); }

// A line break cannot be written back as part of a value, and OK must be able to write every value
// it read: a lone CR (or LF) in a key name is dropped on reading.
std::string KeyName(std::string name) {
  std::erase_if(name, [](char c) { return c == '\r' || c == '\n'; });
  return name;
}

// The five keys of a player in file order, with their code and name fields.
struct KeyFields {
  const char* codeKey;
  const char* nameKey;
  uint16_t TPlayerControls::*code;
  std::string TPlayerControls::*name;
};

constexpr KeyFields kKeyFields[] = {
    {"left", "name_left", &TPlayerControls::left, &TPlayerControls::name_left},
    {"right", "name_right", &TPlayerControls::right, &TPlayerControls::name_right},
    {"up", "name_up", &TPlayerControls::up, &TPlayerControls::name_up},
    {"down", "name_down", &TPlayerControls::down, &TPlayerControls::name_down},
    {"drop", "name_drop", &TPlayerControls::drop, &TPlayerControls::name_drop},
};

}  // namespace

std::string ConfigFilePath() { return platform::JoinPath(platform::ProgramFolder(), kFileName); }

TConfigSettings ReadConfigFile(const std::string& path) {
  const platform::IniFile ini(path);
  TConfigSettings settings;
  // Letter case counts: "eng" is not English.
  settings.language =
      ini.ReadString(kGeneral, "language", "GER") == "ENG" ? TLanguage::English : TLanguage::German;

  for (int p = 0; p < kPlayerCount; ++p) {
    const std::string section = PlayerSection(p);
    TPlayerControls& player = settings.PlayerControls[static_cast<size_t>(p)];
    for (const KeyFields& field : kKeyFields) {
      player.*field.code = KeyCode(ini.ReadInteger(section, field.codeKey, 0));
    }
    for (const KeyFields& field : kKeyFields) {
      player.*field.name = KeyName(ini.ReadString(section, field.nameKey, kNoKey));
    }
    player.joystick = ini.ReadInteger(section, "joystick", 0);
  }

  const int32_t zdepth = ini.ReadInteger(kDisplayMode, "zdepth", 24);
  settings.zdepth =
      std::find(kDepthEntryBits.begin(), kDepthEntryBits.end(), zdepth) != kDepthEntryBits.end()
          ? std::optional<int32_t>(zdepth)
          : std::nullopt;
  TSavedDisplayMode& mode = settings.displayMode;
  mode.sizex = ini.ReadInteger(kDisplayMode, "sizex", 640);
  mode.sizey = ini.ReadInteger(kDisplayMode, "sizey", 480);
  mode.colordepth = ini.ReadInteger(kDisplayMode, "colordepth", 32);
  mode.frequency = ini.ReadInteger(kDisplayMode, "frequency", 60);

  settings.shadows = ini.ReadBool(kGeneral, "shadows", false);
  settings.usetruform = ini.ReadBool(kGeneral, "usetruform", false);
  return settings;
}

void WriteConfigFile(const std::string& path, const TConfigSettings& settings) {
  const platform::IniFile ini(path);
  ini.WriteString(kGeneral, "language", settings.language == TLanguage::English ? "ENG" : "GER");

  for (int p = 0; p < kPlayerCount; ++p) {
    const std::string section = PlayerSection(p);
    const TPlayerControls& player = settings.PlayerControls[static_cast<size_t>(p)];
    for (const KeyFields& field : kKeyFields) {
      ini.WriteInteger(section, field.codeKey, player.*field.code);
    }
    for (const KeyFields& field : kKeyFields) {
      ini.WriteString(section, field.nameKey, player.*field.name);
    }
    ini.WriteInteger(section, "joystick", player.joystick);
  }

  ini.WriteBool(kGeneral, "shadows", settings.shadows);
  ini.WriteBool(kGeneral, "usetruform", settings.usetruform);
  if (settings.zdepth) {
    ini.WriteInteger(kDisplayMode, "zdepth", *settings.zdepth);
  }
  const TSavedDisplayMode& mode = settings.displayMode;
  ini.WriteInteger(kDisplayMode, "sizex", mode.sizex);
  ini.WriteInteger(kDisplayMode, "sizey", mode.sizey);
  ini.WriteInteger(kDisplayMode, "colordepth", mode.colordepth);
  ini.WriteInteger(kDisplayMode, "frequency", mode.frequency);
}
