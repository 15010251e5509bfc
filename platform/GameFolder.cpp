/*
 * Settles which folders a run reads its assets from and writes to, and gets the user's folder
 * ready. PlacesOfThisProcess gathers the candidates from the environment and the program's
 * location, FindGameFolders picks among them, and PrepareUserFolder creates what an installed game
 * needs. An empty Pack marks a single game folder, for which nothing is created or copied.
 * TakeGameDirArgument has to run before the lookup, which takes its result as the first choice.
 */
#include "platform/GameFolder.h"

#include "platform/Codepage.h"
#include "platform/Directory.h"
#include "platform/Exceptions.h"
#include "platform/PathNames.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <system_error>

#include <pwd.h>
#include <unistd.h>

#ifndef VORT_PACK_FROM_PROGRAM
#define VORT_PACK_FROM_PROGRAM "../share/vortblast3d"
#endif

namespace platform {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kGameDirOption = "--game-dir";

QString Shown(const std::string& path) { return PathText(path); }

// An unset variable and one set to nothing both come back as "", so callers test only for empty.
std::string EnvironmentValue(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? std::string(value) : std::string();
}

// $XDG_DATA_HOME when it is an absolute path (the base directory rules ignore a relative one),
// else ~/.local/share.
std::string UserDataHome() {
  std::string dataHome = EnvironmentValue("XDG_DATA_HOME");
  if (!dataHome.empty() && dataHome.front() == '/') {
    return dataHome;
  }
  std::string home = EnvironmentValue("HOME");
  if (home.empty()) {
    if (const passwd* entry = getpwuid(getuid()); entry != nullptr && entry->pw_dir != nullptr) {
      home = entry->pw_dir;
    }
  }
  // Empty when neither HOME nor the user database names a home; FindGameFolders then settles for
  // the program's folder.
  return home.empty() ? std::string() : JoinPath(home, ".local/share");
}

// A folder the user named: made absolute at once, as the editor later changes the current folder.
std::string NamedFolder(const std::string& folder, const char* namedBy) {
  std::error_code error;
  const fs::path absolute = fs::absolute(fs::path(folder), error).lexically_normal();
  // When no absolute form can be had, the name is kept as given and the check below decides on it.
  std::string path = error ? folder : absolute.string();
  if (!DirectoryExists(path)) {
    throw Exception(QStringLiteral("Der Spielordner \"%1\" (%2) existiert nicht.")
                        .arg(Shown(folder), QLatin1String(namedBy)));
  }
  return path;
}

void MakeFolder(const std::string& path) {
  std::error_code error;
  fs::create_directories(path, error);
  if (error || !DirectoryExists(path)) {
    // Without an error code the path is still no folder, so ENOTDIR supplies the reason for the
    // message.
    const int code = error ? error.value() : ENOTDIR;
    throw Exception(QStringLiteral("Der Ordner \"%1\" kann nicht angelegt werden: %2")
                        .arg(Shown(path), InOutErrorFromErrno(code).Message()));
  }
}

void CopySampleMaps(const std::string& packMaps, const std::string& userMaps) {
  for (const ListedFile& listed : MergedListing({packMaps}, "", "*.vmp")) {
    const std::string& source = listed.Path;
    if (!FileExists(source)) {
      continue;  // only plain files are maps
    }
    const fs::path target = fs::path(userMaps) / fs::path(source).filename();
    std::error_code error;
    // A map already in the user's folder is left as it is and does not count as an error.
    fs::copy_file(source, target, fs::copy_options::skip_existing, error);
    if (error) {
      throw Exception(
          QStringLiteral("Die Beispielkarte \"%1\" kann nicht nach \"%2\" kopiert "
                         "werden: %3")
              .arg(Shown(source), Shown(userMaps), InOutErrorFromErrno(error.value()).Message()));
    }
    // The pack's files are read-only; the user's copies are theirs to change.
    fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::add,
                    error);
  }
}

}  // namespace

// The pack comes first because MergedListing lets later folders win: a user's file replaces the
// pack's file of the same name.
std::vector<std::string> GameFolders::AssetFolders() const {
  if (Pack.empty()) {
    return {Folder};
  }
  return {Pack, Folder};
}

std::string GameFolders::MapsFolder() const { return JoinPath(Folder, kMapsFolder); }

std::string GameFolders::SettingsFile() const { return JoinPath(Folder, kSettingsFileName); }

// Either folder is enough, and it may be empty: only its existence is checked.
bool HoldsAssets(const std::string& folder) {
  return DirectoryExists(JoinPath(folder, kPaletteFolder)) ||
         DirectoryExists(JoinPath(folder, kObjectFolder));
}

GameFolderPlaces PlacesOfThisProcess(const std::optional<std::string>& gameDirArgument) {
  GameFolderPlaces places;
  places.argument = gameDirArgument;
  places.environment = EnvironmentValue("VORTBLAST3D_DIR");
  places.programFolder = ProgramFolder();
  // With the default path, a program in /usr/bin gives /usr/share/vortblast3d. The ".." is
  // resolved in the text alone, without following symbolic links.
  places.installedPack =
      (fs::path(places.programFolder) / VORT_PACK_FROM_PROGRAM).lexically_normal().string();
  const std::string dataHome = UserDataHome();
  places.userFolder = dataHome.empty() ? std::string() : JoinPath(dataHome, "Vortblast3D");
  return places;
}

GameFolders FindGameFolders(const GameFolderPlaces& places) {
  if (places.argument) {
    // An option given without its folder arrives as "", which is not the same as no option: it is
    // an error and does not fall through to the environment.
    if (places.argument->empty()) {
      throw Exception(QStringLiteral("Die Option --game-dir braucht einen Ordner."));
    }
    return {NamedFolder(*places.argument, "--game-dir"), {}};
  }
  if (!places.environment.empty()) {
    return {NamedFolder(places.environment, "VORTBLAST3D_DIR"), {}};
  }
  // A build tree or an unpacked folder: the assets lie beside the program, as they always have.
  // Without a pack or a home to put the user's folder in, the program's folder is all there is.
  if (HoldsAssets(places.programFolder) || !HoldsAssets(places.installedPack) ||
      places.userFolder.empty()) {
    return {places.programFolder, {}};
  }
  return {places.userFolder, places.installedPack};
}

GameFolders StartGameFolders(const std::optional<std::string>& gameDirArgument) {
  GameFolders folders = FindGameFolders(PlacesOfThisProcess(gameDirArgument));
  PrepareUserFolder(folders);
  return folders;
}

void PrepareUserFolder(const GameFolders& folders) {
  if (folders.Pack.empty()) {
    return;
  }
  const std::string maps = folders.MapsFolder();
  // Has to be asked before the loop, which creates "maps" itself. Samples the user deleted stay
  // away as long as that folder exists.
  const bool mapsAreNew = !DirectoryExists(maps);
  for (const char* folder : {kMapsFolder, kPaletteFolder, kObjectFolder}) {
    MakeFolder(JoinPath(folders.Folder, folder));
  }
  if (mapsAreNew) {
    CopySampleMaps(JoinPath(folders.Pack, kMapsFolder), maps);
  }
}

// Closes the gaps in argv in place: `kept` never passes `i`, so no argument is overwritten before
// it is read. From "prog --game-dir /x a.vmp", "prog a.vmp" remains, argc is 2 and the result is
// "/x".
std::optional<std::string> TakeGameDirArgument(int& argc, char** argv) {
  const std::string withValue = std::string(kGameDirOption) + "=";
  std::optional<std::string> folder;
  int kept = 1;
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    if (argument == kGameDirOption) {
      // The extra step of `i` consumes the folder too, so it is not kept as an argument of its
      // own.
      folder = i + 1 < argc ? std::string(argv[++i]) : std::string();
    } else if (argument.substr(0, withValue.size()) == withValue) {
      folder = std::string(argument.substr(withValue.size()));
    } else {
      argv[kept++] = argv[i];
    }
  }
  argc = kept;
  // Keeps the rule that argv ends in a null pointer, for code that walks it without argc.
  argv[argc] = nullptr;
  return folder;
}

std::vector<ListedFile> MergedListing(const std::vector<std::string>& folders,
                                      std::string_view subfolder, std::string_view mask) {
  // Keyed by the folded name, which sorts as the platform lists: letter case ignored.
  std::map<std::string, ListedFile> byName;
  for (const std::string& folder : folders) {
    const std::string path = subfolder.empty() ? folder : JoinPath(folder, subfolder);
    if (!DirectoryExists(path)) {
      continue;
    }
    for (const DirectoryEntry& entry : ListAssetFolder(path, mask)) {
      // Assigning replaces path and name together: "Wall.jpg" in the first folder and "WALL.JPG"
      // in the second leave one entry, the second's.
      byName[UpperWindows1252(entry.name)] = ListedFile{JoinPath(path, entry.diskName), entry.name};
    }
  }
  std::vector<ListedFile> files;
  files.reserve(byName.size());
  for (auto& [key, file] : byName) {
    files.push_back(std::move(file));
  }
  return files;
}

}  // namespace platform
