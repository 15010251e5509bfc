// vorttool map generate OUT.vmp --size N [--players 2|3|4] [--symmetry MODE] [--pillars on|off]
// [--density D] [--items S] [--item-weights b,r,s,k] [--safe K] [--seed N]
// [--textures border,floor,pillar,bombable] [--assets DIR]: a classic arena from a seed, written
// as a map file. The same arguments and seed write the same bytes; without --seed the seed drawn
// is printed. Exit code 0, 1 when the file cannot be written, 2 for arguments it refuses.
#include "game/FusewickMapFile.h"
#include "game/GenerateMap.h"
#include "game/MapCheck.h"
#include "game/SeededRandom.h"
#include "platform/Codepage.h"
#include "tools/vorttool/Command.h"
#include "tools/vorttool/GenerateOptions.h"

#include <cstdio>
#include <exception>
#include <string>
#include <vector>

namespace vorttool {
namespace {

constexpr int kExitRefused = 2;

int Refuse(const std::string& message) {
  std::fprintf(stderr, "vorttool map generate: %s\n", message.c_str());
  return kExitRefused;
}

std::string Joined(const std::vector<std::string>& folders) {
  std::string joined;
  for (const std::string& folder : folders) joined += (joined.empty() ? "" : ", ") + folder;
  return joined;
}

// Every texture the arena names must be one the game can draw.
int CheckTextures(const GenerateRun& run) {
  const std::vector<std::string> folders =
      run.assets.empty() ? GameFoldersOfThisRun().AssetFolders() : std::vector{run.assets};
  const std::optional<TAssetNames> names = ListSceneAssetNames(folders);
  if (!names) return Refuse("asset folder not found: " + Joined(folders));
  const TAssetPack pack(*names);
  const TArenaTextures& textures = run.settings.Textures;
  const std::pair<const char*, const std::string*> uses[] = {{"border", &textures.Border},
                                                             {"floor", &textures.Floor},
                                                             {"pillar", &textures.Pillar},
                                                             {"bombable", &textures.Bombable}};
  for (const auto& [use, name] : uses) {
    if (!pack.HasTexture(*name)) {
      return Refuse("the " + std::string(use) + " texture \"" +
                    platform::FromWindows1252(*name).toStdString() + "\" is not in " +
                    Joined(folders));
    }
  }
  return 0;
}

int Generate(GenerateRun run) {
  if (const std::optional<std::string> refusal = SymmetryRefusal(run)) return Refuse(*refusal);
  try {
    if (const int refused = CheckTextures(run)) return refused;
  } catch (...) {
    ReportError(std::current_exception());
    return kExitRefused;
  }
  if (!run.seedGiven) {
    run.settings.Seed = DrawSeed();
  }
  const int written = RunReportingErrors([&] { SaveMap(GenerateMap(run.settings), run.out); });
  if (written == 0 && !run.seedGiven) {
    std::printf("%s: seed %llu\n", run.out.c_str(),
                static_cast<unsigned long long>(run.settings.Seed));
  }
  return written;
}

const Command kGenerate{"map", "generate",
                        "OUT.vmp --size N [--players 2|3|4] [--symmetry MODE] [--pillars on|off] "
                        "[--density D] [--items S] [--item-weights b,r,s,k] [--safe K] "
                        "[--seed N] [--textures border,floor,pillar,bombable] [--assets DIR]",
                        [](const std::vector<std::string>& args) {
                          std::variant<GenerateRun, GenerateRefusal> parsed =
                              ParseGenerateArguments(args);
                          if (const auto* refusal = std::get_if<GenerateRefusal>(&parsed)) {
                            if (refusal->message.empty()) return UsageError(kGenerate);
                            return Refuse(refusal->message);
                          }
                          return Generate(std::get<GenerateRun>(std::move(parsed)));
                        }};

const CommandRegistration kGenerateRegistration(kGenerate);

}  // namespace
}  // namespace vorttool
