/*
 * Turns the words of one command line into a GenerateRun or a refusal, without printing anything
 * itself. ParseGenerateArguments walks the words and hands each option with the word after it to
 * TakeOption, which checks the value and stores it in the run. SymmetryRefusal has to be called
 * afterwards and before the settings are used: the symmetries allowed depend on the number of
 * players, which may be given later than --symmetry, and it also fills in the default.
 */
#include "tools/vorttool/GenerateOptions.h"

#include "game/FusewickMapOps.h"
#include "platform/Codepage.h"
#include "tools/vorttool/Command.h"
#include "tools/vorttool/SymmetryNames.h"

#include <QString>

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <limits>
#include <span>

namespace vorttool {
namespace {

constexpr int kMaxWhole = std::numeric_limits<std::int32_t>::max();

// Gives one part more than there are commas and keeps empty ones: "a,,b" becomes "a", "", "b", and
// an empty text gives one empty part. Callers can thus check the number of parts first and each
// part after.
std::vector<std::string> SplitAtCommas(const std::string& text) {
  std::vector<std::string> parts{{}};
  for (const char c : text) {
    if (c == ',') {
      parts.emplace_back();
    } else {
      parts.back() += c;
    }
  }
  return parts;
}

// Digits with at most one decimal point ("0.7", "1", ".25"), from 0 to 1.
std::optional<double> ParseShare(const std::string& text) {
  // Checked by hand because from_chars alone would accept "-0.5", "1e-3" or "inf" and would stop
  // quietly at the end of the number in "0.5x". The last test rules out an empty text and a lone
  // ".".
  const bool plain = std::count(text.begin(), text.end(), '.') <= 1 &&
                     std::all_of(text.begin(), text.end(),
                                 [](char c) { return c == '.' || (c >= '0' && c <= '9'); }) &&
                     std::any_of(text.begin(), text.end(), [](char c) { return c != '.'; });
  double share = -1;
  if (!plain || std::from_chars(text.data(), text.data() + text.size(), share).ec != std::errc{}) {
    return std::nullopt;
  }
  // No minus sign gets this far, so only the upper end needs a test: "1.5" gives none.
  return share <= 1 ? std::optional(share) : std::nullopt;
}

// A texture name as the map holds it: Windows-1252, without its extension.
std::optional<std::string> TextureName(const std::string& text) {
  std::optional<std::string> name = platform::ToWindows1252Exactly(QString::fromUtf8(text));
  // Cuts at the first dot, so "wall.v2.png" becomes "wall" and ".png" becomes empty, which is
  // refused below. Without a dot, find gives npos, which erase would throw on; min turns it into
  // the length, and nothing is erased.
  if (name) name->erase(std::min(name->find('.'), name->size()));
  return name && !name->empty() ? name : std::nullopt;
}

using Refusal = std::optional<std::string>;

// None means taken, a text says why the value was refused, and an empty text means the option is
// unknown. The caller must test whether there is a refusal, not whether its text is empty.
Refusal TakeOption(const std::string& option, const std::string& value, GenerateRun& run) {
  TGenerateSettings& settings = run.settings;
  TScatterShares& shares = settings.Shares;
  const auto whole = [&](int low, int high, auto& target, const char* refusal) -> Refusal {
    const std::optional<int> number = ParseWholeNumber(value, low, high);
    if (!number) return option + " wants " + refusal;
    target = static_cast<std::remove_reference_t<decltype(target)>>(*number);
    return std::nullopt;
  };
  const auto share = [&](double& target, const char* example) -> Refusal {
    const std::optional<double> parsed = ParseShare(value);
    if (!parsed) return option + " wants a share from 0 to 1, such as " + example;
    target = *parsed;
    return std::nullopt;
  };
  if (option == "--size") {
    return whole(kMinArenaSize, kMaxMapSize, settings.Size,
                 ("a whole number from " + std::to_string(kMinArenaSize) + " to " +
                  std::to_string(kMaxMapSize))
                     .c_str());
  }
  if (option == "--players") {
    return whole(kMinArenaPlayers, kMaxArenaPlayers, settings.Players, "2, 3 or 4");
  }
  if (option == "--safe") return whole(0, kMaxWhole, shares.SafeSteps, "a whole number, 0 or more");
  if (option == "--seed") {
    // A flag of its own, since 0 is a valid seed and the value alone could not show whether one
    // was given.
    run.seedGiven = true;
    return whole(0, kMaxWhole, settings.Seed, "a whole number from 0 to 2147483647");
  }
  if (option == "--density") return share(shares.Density, "0.7");
  if (option == "--items") return share(shares.Items, "0.2");
  if (option == "--symmetry") {
    const std::optional<TSymmetry> symmetry = SymmetryNamed(value);
    if (!symmetry) return option + " wants " + kSymmetryChoices;
    settings.Symmetry = *symmetry;
    run.symmetryGiven = true;
    return std::nullopt;
  }
  if (option == "--pillars") {
    if (value != "on" && value != "off") return option + " wants on or off";
    settings.Pillars = value == "on";
    return std::nullopt;
  }
  if (option == "--item-weights") {
    const std::vector<std::string> parts = SplitAtCommas(value);
    Refusal refusal = option +
                      " wants four whole numbers, 0 or more and not all 0, such as "
                      "4,3,3,0 (bomb, range, speed, skull)";
    // Checked before the loop, so the index stays inside ItemWeights.
    if (parts.size() != shares.ItemWeights.size()) return refusal;
    for (std::size_t i = 0; i < parts.size(); ++i) {
      const std::optional<int> weight = ParseWholeNumber(parts[i], 0, kMaxWhole);
      if (!weight) return refusal;
      shares.ItemWeights[i] = static_cast<std::uint32_t>(*weight);
    }
    const auto weights = std::span(shares.ItemWeights);
    // Each 0 is valid by itself, so "0,0,0,0" passes the loop and is caught only here; "0,0,1,0"
    // goes through.
    if (std::all_of(weights.begin(), weights.end(), [](std::uint32_t w) { return w == 0; })) {
      return refusal;
    }
    return std::nullopt;
  }
  if (option == "--textures") {
    const std::vector<std::string> parts = SplitAtCommas(value);
    // The order of these pointers is the order of the names on the command line.
    std::string* const names[] = {&settings.Textures.Border, &settings.Textures.Floor,
                                  &settings.Textures.Pillar, &settings.Textures.Bombable};
    if (parts.size() != std::size(names)) {
      return option + " wants four texture names: border,floor,pillar,bombable";
    }
    for (std::size_t i = 0; i < parts.size(); ++i) {
      const std::optional<std::string> name = TextureName(parts[i]);
      if (!name) return option + ": \"" + parts[i] + "\" is no texture name a map can hold";
      *names[i] = *name;
    }
    return std::nullopt;
  }
  if (option == "--assets") {
    run.assets = value;
    return std::nullopt;
  }
  return std::string();
}

}  // namespace

std::variant<GenerateRun, GenerateRefusal> ParseGenerateArguments(
    const std::vector<std::string>& args) {
  GenerateRun run;
  bool sizeGiven = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg.size() > 1 && arg.front() == '-') {
      if (i + 1 == args.size()) return GenerateRefusal{};
      // The next word is taken as the value even if it starts with a dash, so "--seed -5" is
      // refused for its range and not read as another option.
      if (const Refusal refusal = TakeOption(arg, args[++i], run)) return GenerateRefusal{*refusal};
      sizeGiven = sizeGiven || arg == "--size";
    } else if (run.out.empty() && !arg.empty()) {
      run.out = arg;
    } else {
      return GenerateRefusal{};
    }
  }
  if (run.out.empty()) return GenerateRefusal{};
  if (!sizeGiven) return GenerateRefusal{"--size N is needed, from 7 to 2048"};
  return run;
}

std::optional<std::string> SymmetryRefusal(GenerateRun& run) {
  const std::span<const TSymmetry> allowed = SymmetriesFor(run.settings.Players);
  if (!run.symmetryGiven) {
    // The order of SymmetriesFor matters: its first entry is the default.
    run.settings.Symmetry = allowed.front();
    return std::nullopt;
  }
  if (std::find(allowed.begin(), allowed.end(), run.settings.Symmetry) != allowed.end()) {
    return std::nullopt;
  }
  std::string choices;
  for (std::size_t i = 0; i < allowed.size(); ++i) {
    // Three names are joined as "a, b or c", two as "a or b", and one stands alone.
    choices += (i == 0 ? "" : i + 1 == allowed.size() ? " or " : ", ");
    choices += NameOf(allowed[i]);
  }
  const std::string refused = std::string("--symmetry ") + NameOf(run.settings.Symmetry) +
                              " cannot give " + std::to_string(run.settings.Players) +
                              " players the same chances: ";
  if (run.settings.Players == 3) {
    return refused +
           "no symmetry carries three corners onto each other, so three players get "
           "three rooms of one shape (--symmetry off)";
  }
  return refused + "only " + choices + (allowed.size() == 1 ? " carries" : " carry") +
         " each player's corner onto the others'";
}

}  // namespace vorttool
