#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct DirectoryEntry {
  std::string name;      // Windows-1252, as maps, models and the registries name files
  std::string diskName;  // as the file system holds it (UTF-8), to open the file with
  bool isDirectory = false;
};

// Entries of `folder` whose names match `mask` (wildcards "*" and "?", letter case ignored),
// every kind of entry admitted ("." and ".." too when they match), in case-insensitive name
// order so that palettes and scans are the same on every file system. A name that Windows-1252
// cannot hold is left out, and added to `unholdable` (as on disk) when that is given.
// Raises EInOutError when the folder cannot be read.
std::vector<DirectoryEntry> ListDirectory(const std::string& folder, std::string_view mask,
                                          std::vector<std::string>* unholdable = nullptr);

// ListDirectory for the asset folders beside the programs, which a start-up must get past: a
// folder that exists but cannot be read lists nothing, and the names of unholdable files are
// shown in a message, each folder and each file once per run. A missing folder still raises.
std::vector<DirectoryEntry> ListAssetFolder(const std::string& folder, std::string_view mask);

// Windows wildcard match: "*" any run of characters, "?" one character, case ignored.
bool MatchesMask(std::string_view name, std::string_view mask);

// Folder of the running program (no trailing separator).
std::string ProgramFolder();

// Joins a folder and a relative path; folders written with "\" mean the same with "/".
std::string JoinPath(std::string_view folder, std::string_view relative);

bool FileExists(const std::string& path);

// What tells one state of a file from the next: a file written again, or replaced by another of
// the same name, has another stamp.
struct FileStamp {
  std::int64_t modified = 0;  // nanoseconds
  std::int64_t changed = 0;   // of the file's record, nanoseconds
  std::int64_t size = 0;
  std::uint64_t inode = 0;
  friend bool operator==(const FileStamp&, const FileStamp&) = default;
};
// The stamp of a regular file; none for anything else or nothing.
std::optional<FileStamp> StampOf(const std::string& path);
bool DirectoryExists(const std::string& path);

}  // namespace platform
