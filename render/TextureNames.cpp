/*
 * Turns texture file names into lookup keys and maps those keys to entry indices. Rebuild and Find
 * both pass names through UpperWindows1252, so a stored key and a sought one meet whatever their
 * letter case. Resolve builds on Find, adding a second try with a shortened name.
 */
#include "render/TextureNames.h"

#include "platform/Codepage.h"

namespace render {

std::string TextureShortName(std::string_view fileName) {
  return std::string(fileName.substr(0, fileName.find('.')));
}

void TTextureNameIndex::Rebuild(const std::vector<std::string>& names) {
  mIndex.clear();
  for (std::size_t i = 0; i < names.size(); ++i) {
    mIndex[platform::UpperWindows1252(names[i])] = i;  // later entries overwrite: last wins
  }
}

// Each value in `order` must be below names.size(), because names[entry] is not range-checked.
void TTextureNameIndex::Rebuild(const std::vector<std::string>& names,
                                const std::vector<std::size_t>& order) {
  mIndex.clear();
  for (const std::size_t entry : order) {
    mIndex[platform::UpperWindows1252(names[entry])] = entry;
  }
}

std::optional<std::size_t> TTextureNameIndex::Find(std::string_view name) const {
  const auto found = mIndex.find(platform::UpperWindows1252(name));
  if (found == mIndex.end()) {
    return std::nullopt;
  }
  return found->second;
}

std::optional<std::size_t> TTextureNameIndex::Resolve(std::string_view name) const {
  std::optional<std::size_t> entry = Find(name);
  if (!entry && name.find('.') != std::string_view::npos) {
    entry = Find(name.substr(0, name.find('.')));
  }
  return entry;
}

}  // namespace render
