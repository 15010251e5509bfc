#pragma once

// The one way the programs read a whole file and the one way they replace a file. Errors come
// from the one mapping of platform/Exceptions (FileError): the platform's reason and the file.

#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

// Reads the whole file at `path` into `bytes`. Returns 0, or the errno value of what failed.
// Only regular files are read: a folder gives EISDIR and a FIFO, device or socket EACCES, at
// once and without reading from it; a file longer than `maxBytes` gives EFBIG.
int TryReadFile(const std::string& path, std::string& bytes, std::size_t maxBytes);

// The same, raising FileError for a file that cannot be read and EOutOfMemory for one longer
// than `maxBytes`.
std::string ReadFile(const std::string& path, std::size_t maxBytes);

// Creates or replaces the file at `path` with `bytes`. The file holds its old or its new bytes at
// every moment, and no temporary file outlives its process, not even one killed half-way:
// - the bytes go to an unnamed file in the target's folder, which is flushed, given a hidden name
//   that tells which process made it (named so from the start where the file system has no
//   unnamed files) and renamed over the target; first, what saves of processes that no longer
//   run left in the folder is removed (RemoveLeftOverSaves);
// - a file the user may not write (read-only, another user's) is refused with the access error,
//   as is a target that is no regular file; the file is left as it was;
// - a symbolic link is followed and the file it points to replaced; a dangling or looping link
//   is an error, never replaced by a regular file;
// - the target's permissions (and, where the process may, its owner) are kept;
// - a hard-linked target is replaced under this name only: its other names keep the old bytes.
// Raises FileError ("Pfad nicht gefunden" for a missing folder, "Disk voll", ...).
void ReplaceFile(const std::string& path, std::string_view bytes);

// Removes from `folder` the new files of saves killed between naming and renaming them. Only
// files of processes of this machine that no longer run are removed; what cannot be, stays.
void RemoveLeftOverSaves(const std::string& folder);

// Called by ReplaceFile between naming its new file and renaming it over the target, where a
// killed save leaves its file; tests stop a process there. None by default.
void SetBeforeRenameHook(void (*hook)());

}  // namespace platform
