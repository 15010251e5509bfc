#pragma once

// Asset files whose readers raise an error rather than show a message: each must cost only itself
// when a folder of assets loads. The reason each load reports is given with it.

#include <string>
#include <vector>

namespace testsupport {

struct BadAsset {
  std::string name;  // file name; the extension chooses the reader
  std::string bytes;
  std::string reason;  // what the report after "File skipped - FILE: " says
};

// A progressive JPEG of more scans than any normal file has.
BadAsset JpegOfTooManyScans(const std::string& name);
// A JPEG whose header says 8192 x 8192 pixels and whose data is a few hundred bytes.
BadAsset JpegWithoutItsData(const std::string& name);
// A 3DS file of 5 bytes, shorter than a chunk header.
BadAsset TruncatedModel(const std::string& name);

}  // namespace testsupport
