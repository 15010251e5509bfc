#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct DirectoryEntry {
  std::string name;  // bytes as on disk, without folder
  bool isDirectory = false;
};

// Entries of `folder` whose names match `mask` (wildcards "*" and "?", letter case ignored),
// every kind of entry admitted ("." and ".." too when they match), in case-insensitive name
// order so that palettes and scans are the same on every file system.
// Raises EInOutError when the folder cannot be read.
std::vector<DirectoryEntry> ListDirectory(const std::string& folder, std::string_view mask);

// Windows wildcard match: "*" any run of characters, "?" one character, case ignored.
bool MatchesMask(std::string_view name, std::string_view mask);

// Folder of the running program (no trailing separator).
std::string ProgramFolder();

// Joins a folder and a relative path; folders written with "\" mean the same with "/".
std::string JoinPath(std::string_view folder, std::string_view relative);

bool FileExists(const std::string& path);
bool DirectoryExists(const std::string& path);

}  // namespace platform
