#pragma once

#include "tools/assetgen/AssetSink.h"

#include <string>

namespace assetgen {

// Stores what the generators hand over as files below `folder`, creating sub-folders as needed,
// and counts them. Raises on the first file that cannot be written.
class FileSink {
 public:
  explicit FileSink(std::string folder);
  const AssetSink& Sink() const { return mSink; }
  int FilesWritten() const { return mFiles; }

 private:
  std::string PathFor(const std::string& relative);

  std::string mFolder;
  AssetSink mSink;
  int mFiles = 0;
};

// Hands the whole default pack to the sink: textures, models and sample maps.
void GenerateAssetPack(const AssetSink& sink);

}  // namespace assetgen
