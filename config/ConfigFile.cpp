/*
 * Moves the dialog's settings between the ini file and a TConfigSettings record. Reading first
 * gathers a fixed list of section and key pairs, fetches their texts in one call, and only then
 * converts each text to its type, with a default where there is none. Writing goes the other way:
 * it collects the key writes in order and hands them to the file in one call at the end. Both
 * directions take the players' key names and fields from one table, so a key can't be read under
 * one name and written under another.
 */
#include "config/ConfigFile.h"

#include "platform/Directory.h"
#include "platform/Language.h"
#include "platform/Profile.h"

#include <algorithm>
#include <string_view>
#include <utility>
#include <vector>

namespace {

constexpr std::string_view kFileName = "Vortblast3D.ini";
constexpr std::string_view kGeneral = "general";
constexpr std::string_view kDisplayMode = "displaymode";
constexpr std::string_view kNoKey = "no key";

// Players count from 0 in the code and from 1 in the file: index 0 gives "player1", index 3 gives
// "player4".
std::string PlayerSection(int index) { return "player" + std::to_string(index + 1); }

// Going through uint32_t makes the cut to 16 bits plain modular arithmetic, for negative numbers
// too: 65573 becomes 37 and -1 becomes 65535.
uint16_t KeyCode(int32_t value) { return static_cast<uint16_t>(static_cast<uint32_t>(value)); }

// The five keys of a player in file order, with their code and name fields.
struct KeyFields {
  const char* codeKey;
  const char* nameKey;
  uint16_t TPlayerControls::*code;
  std::string TPlayerControls::*name;
};

// The pointers to members let one loop serve the five keys of whichever player it is given. The
// order of the rows is the order in which WriteConfigFile writes them.
constexpr KeyFields kKeyFields[] = {
    {"left", "name_left", &TPlayerControls::left, &TPlayerControls::name_left},
    {"right", "name_right", &TPlayerControls::right, &TPlayerControls::name_right},
    {"up", "name_up", &TPlayerControls::up, &TPlayerControls::name_up},
    {"down", "name_down", &TPlayerControls::down, &TPlayerControls::name_down},
    {"drop", "name_drop", &TPlayerControls::drop, &TPlayerControls::name_drop},
};

}  // namespace

std::string ConfigFilePath() { return platform::JoinPath(platform::ProgramFolder(), kFileName); }

namespace {

// The settings file read once: every key the dialog reads, looked up in one pass over the file;
// each value as the profile functions read it, with its default.
class SettingsValues {
 public:
  // The list made here must name each key that is later asked for, since the read methods search
  // this list and not the file. A new setting therefore needs a line here as well as its own read
  // call.
  SettingsValues(const std::string& path, QString* unreadable) {
    const auto want = [this](std::string_view section, std::string_view key) {
      // The pair holds its own copies of both texts; PlayerSection returns a temporary string that
      // is gone after the call.
      mKeys.emplace_back(section, key);
    };
    want(kGeneral, "language");
    want(kGeneral, "shadows");
    want(kGeneral, "usetruform");
    for (int p = 0; p < kPlayerCount; ++p) {
      for (const KeyFields& field : kKeyFields) {
        want(PlayerSection(p), field.codeKey);
        want(PlayerSection(p), field.nameKey);
      }
      want(PlayerSection(p), "joystick");
    }
    for (const char* key : {"zdepth", "sizex", "sizey", "colordepth", "frequency"}) {
      want(kDisplayMode, key);
    }
    std::vector<platform::ProfileKey> keys;
    for (const auto& [section, key] : mKeys) {
      keys.push_back({section, key});
    }
    // Value i is taken to belong to key i, so the keys must be handed over in the order of mKeys.
    mValues = platform::IniFile(path).ReadValues(keys, unreadable);
  }

  // The default stands in only for a key without a value; a value that is present but empty comes
  // back empty.
  std::string ReadString(std::string_view section, std::string_view key,
                         std::string_view defaultValue) const {
    return Value(section, key).value_or(std::string(defaultValue));
  }
  // The default covers two cases: the key has no value, or ParseProfileInteger gets no number from
  // its text.
  int32_t ReadInteger(std::string_view section, std::string_view key, int32_t defaultValue) const {
    const std::optional<std::string>& value = Value(section, key);
    return value ? platform::ParseProfileInteger(*value).value_or(defaultValue) : defaultValue;
  }
  bool ReadBool(std::string_view section, std::string_view key, bool defaultValue) const {
    // Any number other than 0 counts as true, so 2 reads like 1. The default passes through as 1
    // or 0 and comes back unchanged.
    return ReadInteger(section, key, defaultValue ? 1 : 0) != 0;
  }

 private:
  // Finds the key's position by a linear search and uses it as the index of the value. For a key
  // that isn't listed the search ends one past the last position, and at() then throws instead of
  // reading beyond the values.
  const std::optional<std::string>& Value(std::string_view section, std::string_view key) const {
    const auto at =
        std::find(mKeys.begin(), mKeys.end(), std::pair<std::string, std::string>(section, key));
    return mValues.at(static_cast<size_t>(at - mKeys.begin()));
  }

  std::vector<std::pair<std::string, std::string>> mKeys;
  std::vector<std::optional<std::string>> mValues;
};

}  // namespace

TConfigSettings ReadConfigFile(const std::string& path, QString* unreadable) {
  const SettingsValues ini(path, unreadable);
  TConfigSettings settings;
  // Letter case counts: "eng" is not English.
  settings.language = platform::LanguageOfCode(ini.ReadString(kGeneral, "language", "GER"))
                          .value_or(TLanguage::German);

  for (int p = 0; p < kPlayerCount; ++p) {
    const std::string section = PlayerSection(p);
    TPlayerControls& player = settings.PlayerControls[static_cast<size_t>(p)];
    for (const KeyFields& field : kKeyFields) {
      player.*field.code = KeyCode(ini.ReadInteger(section, field.codeKey, 0));
    }
    for (const KeyFields& field : kKeyFields) {
      player.*field.name = ini.ReadString(section, field.nameKey, kNoKey);
    }
    player.joystick = ini.ReadInteger(section, "joystick", 0);
  }

  const int32_t zdepth = ini.ReadInteger(kDisplayMode, "zdepth", 24);
  // A missing key gives 24 and so a valid entry, while a stored 20 gives an empty depth.
  // WriteConfigFile then leaves the key out, so the 20 survives a save.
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
  // Every key in the game's order, applied to one read of the file and written back once.
  std::vector<platform::ProfileWrite> writes;
  // Only adds to the list; the order of the calls below becomes the order of the writes.
  const auto write = [&writes](std::string_view section, std::string_view key, std::string value) {
    writes.push_back({std::string(section), std::string(key), std::move(value)});
  };
  write(kGeneral, "language", platform::CodeOf(settings.language));

  for (int p = 0; p < kPlayerCount; ++p) {
    const std::string section = PlayerSection(p);
    const TPlayerControls& player = settings.PlayerControls[static_cast<size_t>(p)];
    // The five codes come before the five names, so a player's section is written as left, right,
    // up, down, drop, then name_left to name_drop, then joystick.
    for (const KeyFields& field : kKeyFields) {
      write(section, field.codeKey, std::to_string(player.*field.code));
    }
    for (const KeyFields& field : kKeyFields) {
      write(section, field.nameKey, player.*field.name);
    }
    write(section, "joystick", std::to_string(player.joystick));
  }

  write(kGeneral, "shadows", settings.shadows ? "1" : "0");
  write(kGeneral, "usetruform", settings.usetruform ? "1" : "0");
  if (settings.zdepth) {
    write(kDisplayMode, "zdepth", std::to_string(*settings.zdepth));
  }
  const TSavedDisplayMode& mode = settings.displayMode;
  write(kDisplayMode, "sizex", std::to_string(mode.sizex));
  write(kDisplayMode, "sizey", std::to_string(mode.sizey));
  write(kDisplayMode, "colordepth", std::to_string(mode.colordepth));
  write(kDisplayMode, "frequency", std::to_string(mode.frequency));
  // The file is first touched here, when the list is complete. An exception from the write passes
  // on to the caller.
  platform::IniFile(path).WriteValues(writes);
}
