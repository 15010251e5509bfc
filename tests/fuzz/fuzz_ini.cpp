// The private-profile reader and writer on any text: no crash, no read outside the data, a
// written key reads back while every other key keeps its value, and the one-pass forms give what
// the key-by-key functions give.
#include "platform/Profile.h"

#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

struct Name {
  const char* section;
  const char* key;
};

// The last two entries differ in case alone and stand for the same key, so a write to one must be
// seen through the other.
constexpr std::array<Name, 9> kNames = {{{"general", "language"},
                                         {"general", "shadows"},
                                         {"player1", "left"},
                                         {"player1", "name_left"},
                                         {"player4", "joystick"},
                                         {"displaymode", "zdepth"},
                                         {"displaymode", "sizex"},
                                         {"a", "k"},
                                         {"A", "K"}}};

// The values cover an empty string, a number, and text with outer blanks and an equals sign
// inside.
constexpr std::array<const char*, 5> kValues = {"GER", "", "65537", "no key", " x = y "};

// Aborts so that the fuzzer records the input. Unlike assert, this also works in builds with
// NDEBUG.
void Check(bool condition) {
  if (!condition) {
    std::abort();
  }
}

}  // namespace

// The first byte picks the key and the value, and the rest is the profile text. A byte of 20 gives
// name 20 % 9 = 2, player1/left, and value 20 / 9 = 2, "65537". An empty input has no such byte.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) {
    return 0;
  }
  const Name& target = kNames[data[0] % kNames.size()];
  const std::string value = kValues[(data[0] / kNames.size()) % kValues.size()];
  const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);

  std::array<std::optional<std::string>, kNames.size()> before;
  for (size_t i = 0; i < kNames.size(); ++i) {
    before[i] = platform::FindProfileValue(text, kNames[i].section, kNames[i].key);
    if (before[i]) {
      if (const std::optional<int32_t> number = platform::ParseProfileInteger(*before[i])) {
        // A number that could be read must survive being written in decimal and read again.
        Check(platform::ParseProfileInteger(std::to_string(*number)) == number);
      }
    }
  }

  std::vector<platform::ProfileKey> keys;
  for (const Name& name : kNames) {
    keys.push_back({name.section, name.key});
  }
  const std::vector<std::optional<std::string>> found = platform::FindProfileValues(text, keys);
  for (size_t i = 0; i < kNames.size(); ++i) {
    Check(found[i] == before[i]);
  }
  // The target key, then the key named by the second byte, then the target again.
  const Name& other = kNames[size > 1 ? data[1] % kNames.size() : 0];
  // Writing the target twice with another write between them checks the order: if both names are
  // the same key, the last value must win over "x".
  const std::vector<platform::ProfileWrite> writes = {{target.section, target.key, value},
                                                      {other.section, other.key, "x"},
                                                      {target.section, target.key, value}};
  std::string oneByOne(text);
  for (const platform::ProfileWrite& w : writes) {
    oneByOne = platform::SetProfileValue(oneByOne, w.section, w.key, w.value);
  }
  Check(platform::SetProfileValues(text, writes) == oneByOne);

  const std::string after = platform::SetProfileValue(text, target.section, target.key, value);
  // Blanks around a value do not count when it is read.
  const size_t first = value.find_first_not_of(' ');
  // For " x = y " the first and last non-blank positions are 1 and 5, which gives the five
  // characters "x = y". An empty value has no such position and is handled apart, since substr
  // would throw.
  const std::string trimmed = first == std::string::npos
                                  ? ""
                                  : value.substr(first, value.find_last_not_of(' ') - first + 1);
  // A missing key compares unequal even to an empty string, so an empty value must read back as
  // present.
  Check(platform::FindProfileValue(after, target.section, target.key) == trimmed);
  // Writing the same value again must not change a byte.
  Check(platform::SetProfileValue(after, target.section, target.key, value) == after);
  for (size_t i = 0; i < kNames.size(); ++i) {
    // Keys are compared without regard to case, so both a/k and A/K are left out when either is
    // the target.
    const bool same = strcasecmp(kNames[i].section, target.section) == 0 &&
                      strcasecmp(kNames[i].key, target.key) == 0;
    if (!same) {
      Check(platform::FindProfileValue(after, kNames[i].section, kNames[i].key) == before[i]);
    }
  }
  return 0;
}
