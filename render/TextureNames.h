#pragma once

// How the texture registry names and finds textures, apart from the textures themselves, so that
// code without a context (the map check) resolves names exactly as drawing does.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace render {

// The name a texture file is registered under: its file name up to the first "." (stone.old.jpg
// is stone).
std::string TextureShortName(std::string_view fileName);

// Registered names to entry indices. Letter case is ignored (accented letters too) and the last
// of equal names wins.
class TTextureNameIndex {
 public:
  TTextureNameIndex() = default;
  explicit TTextureNameIndex(const std::vector<std::string>& names) { Rebuild(names); }

  // Entry i is names[i].
  void Rebuild(const std::vector<std::string>& names);
  // Only the entries of `order`, the later in it winning over the earlier of equal names.
  void Rebuild(const std::vector<std::string>& names, const std::vector<std::size_t>& order);
  // The entry registered under exactly this name, letter case ignored.
  std::optional<std::size_t> Find(std::string_view name) const;
  // The entry drawing binds for a name: one not registered as given is cut before its first ".".
  std::optional<std::size_t> Resolve(std::string_view name) const;

 private:
  std::unordered_map<std::string, std::size_t> mIndex;  // upper-cased names
};

}  // namespace render
