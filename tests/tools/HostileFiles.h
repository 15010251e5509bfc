#pragma once

// Files made to cost a reader time or memory out of proportion to their size, each as the reader
// that `vorttool` runs over it sees it (the extension chooses the texture reader).

#include <string>
#include <vector>

namespace testsupport {

struct HostileFile {
  std::string name;                  // file name, its extension chosen for the reader
  std::vector<std::string> command;  // vorttool's words before the file ("map", "dump")
  std::string bytes;
};

// The cases: a map that declares 2048 x 2048 cells in a few bytes, a 3DS file with 100000
// materials in descending name order, 10 MB settings files, a progressive JPEG with thousands of
// scans, an overlong map line, a JPEG and a run-length TGA whose data ends far before their
// 8192 x 8192 pixels.
std::vector<HostileFile> HostileFiles();

}  // namespace testsupport
