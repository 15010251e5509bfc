/*
 * Finds, counts and replaces the cells that use one palette entry. Names are compared by a key, so
 * different spellings of one texture or object fall together, while a field type is compared as a
 * number. Selecting and replacing test cells through a matcher built for a single choice; the
 * counts instead go over the map once and answer later questions from tables made with the same
 * key functions. Replacing first collects the matching cells and then writes to them through the
 * edit, which records the change.
 */
#include "editor/document/CellUse.h"

#include "editor/document/MapEdit.h"
#include "game/FusewickMapOps.h"
#include "platform/Codepage.h"
#include "render/TextureNames.h"

#include <vector>

namespace celluse {
namespace {

// A change that reaches at least one cell in this many is recorded by comparing the whole map.
constexpr std::size_t kWholeMapShare = 8;

std::string TextureKey(std::string_view name) {
  return platform::UpperWindows1252(render::TextureShortName(name));
}

// "crate" and "Crate.3ds" both become "CRATE.3DS". The suffix is added after the upper-casing, so
// it has to be written in capitals here.
std::string ObjectKey(std::string_view name) {
  std::string key = platform::UpperWindows1252(name);
  if (key.find('.') == std::string::npos) {
    key += ".3DS";
  }
  return key;
}

// The choice's name as its cells' names are compared: a key made once, not once a cell.
class TMatcher {
 public:
  explicit TMatcher(const TChoice& choice)
      : mChoice(choice),
        mKey(choice.Part == TPart::Texture  ? TextureKey(choice.Name)
             : choice.Part == TPart::Object ? ObjectKey(choice.Name)
                                            : std::string()) {}

  // An empty object name is turned away before it is keyed, because ObjectKey would make ".3DS" of
  // it.
  bool Matches(const TFieldType& cell) {
    switch (mChoice.Part) {
      case TPart::FieldType:
        return cell.FieldType == mChoice.FieldType;
      case TPart::Texture:
        return Known(cell.Texture, TextureKey);
      case TPart::Object:
        return !cell.Object.empty() && Known(cell.Object, ObjectKey);
    }
    return false;
  }

 private:
  // A map names few distinct textures and objects: each name is keyed once.
  template <class Key>
  bool Known(const std::string& name, Key key) {
    // The cache is indexed by the spelling in the cell, so "wall" and "Wall" take two entries with
    // the same answer. The answers stay valid because the key is fixed for the matcher's life, and
    // one map is enough because a matcher only ever looks at one part.
    const auto found = mSeen.find(name);
    if (found != mSeen.end()) {
      return found->second;
    }
    const bool matches = key(name) == mKey;
    mSeen.emplace(name, matches);
    return matches;
  }

  // Held by reference: the choice has to outlive the matcher.
  const TChoice& mChoice;
  std::string mKey;
  std::unordered_map<std::string, bool> mSeen;
};

template <class Visit>
void ForEachCell(const TMap& map, Visit visit) {
  for (std::size_t x = 0; x < map.Fields.size(); ++x) {
    const auto& column = map.Fields[x];
    for (std::size_t z = 0; z < column.size(); ++z) {
      visit(TCellPos{static_cast<std::int32_t>(x), static_cast<std::int32_t>(z)}, column[z]);
    }
  }
}

}  // namespace

bool Uses(const TFieldType& cell, const TChoice& choice) { return TMatcher(choice).Matches(cell); }

TUseCounts::TUseCounts(const TMap& map) {
  // Counted by the names as the cells spell them, then summed by key.
  std::unordered_map<std::string, std::size_t> textures;
  std::unordered_map<std::string, std::size_t> objects;
  ForEachCell(map, [&](TCellPos, const TFieldType& cell) {
    ++textures[cell.Texture];
    if (!cell.Object.empty()) {
      ++objects[cell.Object];
    }
    ++mFieldTypes[cell.FieldType];
  });
  for (const auto& [name, count] : textures) {
    // Adds rather than assigns, since several spellings can share a key: 3 cells with "wall" and 2
    // with "WALL" give 5 under "WALL".
    mTextures[TextureKey(name)] += count;
  }
  for (const auto& [name, count] : objects) {
    mObjects[ObjectKey(name)] += count;
  }
}

std::size_t TUseCounts::Of(const TChoice& choice) const {
  const auto count = [](const auto& counts, const std::string& key) {
    const auto found = counts.find(key);
    return found == counts.end() ? std::size_t{0} : found->second;
  };
  switch (choice.Part) {
    case TPart::FieldType:
      // The choice's field type is one byte, so it cannot index past the 256 counters.
      return mFieldTypes[choice.FieldType];
    case TPart::Texture:
      return count(mTextures, TextureKey(choice.Name));
    case TPart::Object:
      return choice.Name.empty() ? 0 : count(mObjects, ObjectKey(choice.Name));
  }
  return 0;
}

TCellSelection CellsUsing(const TMap& map, const TChoice& choice) {
  TMatcher matcher(choice);
  std::vector<TCellPos> cells;
  ForEachCell(map, [&](TCellPos at, const TFieldType& cell) {
    if (matcher.Matches(cell)) {
      cells.push_back(at);
    }
  });
  return TCellSelection::OfCells(cells);
}

void ReplaceEverywhere(TMapEdit& edit, const TChoice& choice, const TChoice& replacement) {
  // Equality here is exact, unlike the matching: replacing "wall" by "WALL" goes ahead and
  // respells the cells.
  if (choice.Part != replacement.Part || choice == replacement) {
    return;
  }
  const TMap& map = edit.Current();
  // Collected before the first write, so cells that receive the replacement cannot alter which
  // cells are visited.
  const TCellSelection cells = CellsUsing(map, choice);
  std::size_t mapCells = 0;
  for (const auto& column : map.Fields) {
    mapCells += column.size();
  }
  // Noting each cell's "before" costs more than comparing the whole map once for a large share.
  if (cells.Count() * kWholeMapShare >= mapCells && !cells.Empty()) {
    // On a map of 64 x 64 = 4096 cells this is reached from 512 matching cells on (512 * 8 =
    // 4096). Without the test for an empty selection, a map without cells would get here too, as 0
    // >= 0 holds.
    edit.WholeMap();
  }
  cells.ForEach([&](TCellPos at) {
    const TFieldType& now = FieldAt(map, at.X, at.Z);
    switch (replacement.Part) {
      case TPart::Texture:
        // A cell that already holds the exact value is not asked for through the edit, so it is
        // not noted as touched.
        if (now.Texture != replacement.Name) {
          edit.Cell(at.X, at.Z).Texture = replacement.Name;
        }
        break;
      case TPart::FieldType:
        if (now.FieldType != replacement.FieldType) {
          edit.Cell(at.X, at.Z).FieldType = replacement.FieldType;
        }
        break;
      case TPart::Object:
        if (now.Object != replacement.Name) {
          edit.Cell(at.X, at.Z).Object = replacement.Name;
        }
        break;
    }
  });
}

}  // namespace celluse
