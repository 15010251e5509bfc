#pragma once

// Where the game's files are: textures, models, maps, manuals and the settings file.
// The game folder is, in this order: the folder named by "--game-dir", the one named by the
// environment variable VORTBLAST3D_DIR, the program's own folder when it holds the assets, else
// the installed pack (read-only) together with the user's folder $XDG_DATA_HOME/Vortblast3D.
// Nothing is ever written into the installed pack.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The asset folders, relative to a game folder.
inline constexpr const char* kPaletteFolder = "textures";  // the palette's textures
inline constexpr const char* kObjectTextureFolder = "textures/objekte";
inline constexpr const char* kSpecialFolder = "textures/special";
inline constexpr const char* kCausticsFolder = "textures/special/caustics";
inline constexpr const char* kObjectFolder = "3ds/objekte";
inline constexpr const char* kMapsFolder = "maps";
inline constexpr const char* kSettingsFileName = "Vortblast3D.ini";

// One texture scan: the files of `folder` that match `mask`.
struct TextureScan {
  const char* folder;
  const char* mask;
};

// Every program scans the asset folders in this order: the palette textures first, then objects,
// specials and caustics, so that names that occur twice resolve the same way everywhere.
inline constexpr TextureScan kTextureScans[] = {
    {kPaletteFolder, "*.jpg"},       {kObjectTextureFolder, "*.tga"},
    {kObjectTextureFolder, "*.bmp"}, {kObjectTextureFolder, "*.jpg"},
    {kSpecialFolder, "*.tga"},       {kSpecialFolder, "*.jpg"},
    {kCausticsFolder, "*.jpg"},
};
inline constexpr const char* kObjectMask = "*.3ds";

// The folders one run of a program uses.
struct GameFolders {
  std::string Folder;  // scanned, and where maps and the settings file are written
  std::string Pack;    // the installed pack, scanned before Folder; empty when there is none

  // The folders to scan, in order; a file in a later folder wins over one of the same name.
  std::vector<std::string> AssetFolders() const;
  // Where Open and Save start and new maps are saved.
  std::string MapsFolder() const;
  std::string SettingsFile() const;
};

// What the lookup looks at; PlacesOfThisProcess fills it from the running program.
struct GameFolderPlaces {
  std::optional<std::string> argument;  // "--game-dir"
  std::string environment;              // VORTBLAST3D_DIR, empty when not set
  std::string programFolder;            // the running program's folder
  std::string installedPack;            // where an installed program's pack lies
  std::string userFolder;               // $XDG_DATA_HOME/Vortblast3D
};

GameFolderPlaces PlacesOfThisProcess(const std::optional<std::string>& gameDirArgument);

// The lookup. A folder named by the argument or the environment that does not exist, and an
// argument without a folder, raise an Exception that names the folder and where it was named.
GameFolders FindGameFolders(const GameFolderPlaces& places);

// What a program does at start: the lookup for this process, then PrepareUserFolder.
GameFolders StartGameFolders(const std::optional<std::string>& gameDirArgument);

// True when `folder` holds textures or models of its own.
bool HoldsAssets(const std::string& folder);

// Makes the user's folder of an installed game (a no-op for a single game folder): the folder
// with "maps", "textures" and "3ds/objekte", and when "maps" is new the pack's sample maps copied
// in. A folder that cannot be made raises an Exception that names it.
void PrepareUserFolder(const GameFolders& folders);

// Takes "--game-dir DIR" or "--game-dir=DIR" out of the command line, so that later argument
// handling never sees it; the last one counts. An option without its folder gives "".
std::optional<std::string> TakeGameDirArgument(int& argc, char** argv);

// One file of a merged listing.
struct ListedFile {
  std::string Path;  // as the file system holds it, to open the file with
  std::string Name;  // the file name in Windows-1252, as maps and the registries name files
};

// The entries of `subfolder` matching `mask` in every one of `folders`, one per name (letter case
// ignored; the later folder's entry wins), in the platform's listing order. Folders without
// `subfolder` add nothing; one that cannot be read is skipped with a message (ListAssetFolder).
std::vector<ListedFile> MergedListing(const std::vector<std::string>& folders,
                                      std::string_view subfolder, std::string_view mask);

}  // namespace platform
