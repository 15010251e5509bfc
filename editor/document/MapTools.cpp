#include "editor/document/MapTools.h"

#include "editor/document/MapEdit.h"
#include "game/FusewickMapOps.h"
#include "game/MapCheck.h"
#include "platform/Codepage.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <optional>

namespace maptools {

namespace {

// The parts of a cell a tool writes.
enum TParts : std::uint8_t {
  kTexture = 1,
  kFieldType = 2,
  kObject = 4,
  kSpecial = 8,
  kPaintParts = kTexture | kFieldType,
  kAllParts = kTexture | kFieldType | kObject | kSpecial,
};

bool IsPlayer(std::uint8_t special) {
  return special >= special::kPlayer1 && special <= special::kPlayer4;
}

// Writes cells through the edit and repeats every write on the symmetric cells. A tool's own
// cells are written first and win over the mirror images of others; when done, each player
// written keeps exactly that one start point.
class TSymmetricWriter {
 public:
  // `cells`: about how many cells the tool writes itself.
  TSymmetricWriter(TMapEdit& edit, TSymmetry symmetry, std::size_t cells)
      : mEdit(edit),
        mSymmetry(symmetry),
        mMappings(MappingsOf(symmetry)),
        mSize(static_cast<std::int32_t>(edit.Current().Fields.size())),
        mWritten(static_cast<std::size_t>(mSize) * static_cast<std::size_t>(mSize), false) {
    mEdit.ExpectCells(cells * mMappings.size());
  }

  bool OnMap(TCellPos at) const { return at.X >= 0 && at.X < mSize && at.Z >= 0 && at.Z < mSize; }
  std::int32_t Size() const { return mSize; }

  // Only the cells `accepts` allows, as they stand, take a write of special code `special`; an
  // image is tested on its own, so a cell the rule refuses still has its images written.
  using TAccepts = bool (*)(const TFieldType& cell, std::uint8_t special);
  void OnlyWhere(TAccepts accepts) { mAccepts = accepts; }

  // Writes `parts` of `content` into the cell at `at` (left out beside the map); its images follow
  // in Finish, so `content` must live until then.
  void Write(TCellPos at, const TFieldType& content, std::uint8_t parts) {
    if (!OnMap(at)) {
      return;
    }
    WriteOne(at, content, content.Special, parts);
    if (mMappings.size() > 1) {
      mImages.push_back({at, &content, parts});
    }
  }

  // Writes the images, then takes every written player's start point off all other cells.
  void Finish() {
    for (const TPending& write : mImages) {
      for (const TCellMapping mapping : mMappings) {
        if (mapping != TCellMapping::Same) {
          WriteImage(mapping, write);
        }
      }
    }
    KeepOneStartPointEach();
  }

 private:
  struct TPending {
    TCellPos At;
    const TFieldType* Content;
    std::uint8_t Parts;
  };

  void WriteImage(TCellMapping mapping, const TPending& write) {
    std::uint8_t parts = write.Parts;
    std::uint8_t special = write.Content->Special;
    if ((parts & kSpecial) != 0 && IsPlayer(special)) {
      if (MirrorsStartPoints(mSymmetry)) {
        special = MappedPlayer(mapping, special);
      } else {
        parts &= static_cast<std::uint8_t>(~kSpecial);
      }
    }
    WriteOne(MapCell(mapping, mSize, write.At), *write.Content, special, parts);
  }

  void KeepOneStartPointEach() {
    if (std::none_of(mPlayerCells.begin(), mPlayerCells.end(),
                     [](const auto& cell) { return cell.has_value(); })) {
      return;
    }
    const TMap& map = mEdit.Current();
    for (std::int32_t x = 0; x < mSize; ++x) {
      const auto& column = map.Fields[static_cast<std::size_t>(x)];
      for (std::int32_t z = 0; z < mSize; ++z) {
        const std::uint8_t special = column[static_cast<std::size_t>(z)].Special;
        // A trial reads the map as it was: the cell may hold what the change put there instead.
        if (IsPlayer(special) && mPlayerCells[special] &&
            *mPlayerCells[special] != TCellPos{x, z} && mEdit.At(x, z).Special == special) {
          mEdit.Cell(x, z).Special = special::kNone;
        }
      }
    }
  }

  void WriteOne(TCellPos at, const TFieldType& content, std::uint8_t special, std::uint8_t parts) {
    const std::size_t index = static_cast<std::size_t>(at.X) * static_cast<std::size_t>(mSize) +
                              static_cast<std::size_t>(at.Z);
    if (mWritten[index]) {
      return;
    }
    mWritten[index] = true;
    if (mAccepts != nullptr && !mAccepts(FieldAt(mEdit.Current(), at.X, at.Z), special)) {
      return;
    }
    // A player already set elsewhere by this change keeps that place; this cell keeps its own.
    if ((parts & kSpecial) != 0 && IsPlayer(special)) {
      if (mPlayerCells[special]) {
        parts &= static_cast<std::uint8_t>(~kSpecial);
      } else {
        mPlayerCells[special] = at;
      }
    }
    if (!Changes(mEdit.At(at.X, at.Z), content, special, parts)) {
      return;
    }
    TFieldType& cell = mEdit.Cell(at.X, at.Z);
    if ((parts & kTexture) != 0) cell.Texture = content.Texture;
    if ((parts & kFieldType) != 0) cell.FieldType = content.FieldType;
    if ((parts & kObject) != 0) cell.Object = content.Object;
    if ((parts & kSpecial) != 0) cell.Special = special;
  }

  // Cells that stay as they are are not handed out, so the edit does not keep them. Texture names
  // are the same texture in any letter case, so such a cell keeps its own spelling.
  static bool Changes(const TFieldType& cell, const TFieldType& content, std::uint8_t special,
                      std::uint8_t parts) {
    return ((parts & kTexture) != 0 &&
            !platform::SameWindows1252Name(cell.Texture, content.Texture)) ||
           ((parts & kFieldType) != 0 && cell.FieldType != content.FieldType) ||
           ((parts & kObject) != 0 && cell.Object != content.Object) ||
           ((parts & kSpecial) != 0 && cell.Special != special);
  }

  TMapEdit& mEdit;
  TSymmetry mSymmetry;
  std::vector<TCellMapping> mMappings;
  std::int32_t mSize;
  std::vector<bool> mWritten;  // index x * size + z
  std::vector<TPending> mImages;
  std::array<std::optional<TCellPos>, special::kPlayer4 + 1> mPlayerCells{};
  TAccepts mAccepts = nullptr;
};

TFieldType PaintContent(const TPaint& paint) {
  TFieldType content;
  content.Texture = paint.Texture;
  content.FieldType = paint.FieldType;
  return content;
}

void WriteArea(TSymmetricWriter& writer, TCellRect area, const TFieldType& content,
               std::uint8_t parts) {
  const TCellRect on = area.ClippedTo(writer.Size());
  for (std::int32_t x = on.Left; x <= on.Right && !on.Empty(); ++x) {
    for (std::int32_t z = on.Top; z <= on.Bottom; ++z) {
      writer.Write({x, z}, content, parts);
    }
  }
}

}  // namespace

std::vector<TCellPos> LineCells(TCellPos from, TCellPos to) {
  const std::int64_t dx = std::abs(static_cast<std::int64_t>(to.X) - from.X);
  const std::int64_t dz = std::abs(static_cast<std::int64_t>(to.Z) - from.Z);
  const std::int32_t stepX = to.X < from.X ? -1 : 1;
  const std::int32_t stepZ = to.Z < from.Z ? -1 : 1;
  std::vector<TCellPos> cells;
  cells.reserve(static_cast<std::size_t>(dx + dz + 1));
  TCellPos at = from;
  cells.push_back(at);
  // Walks from border to border of the cells: the next border the line meets is along x when
  // (i + 1/2) / dx < (j + 1/2) / dz, compared without division.
  for (std::int64_t i = 0, j = 0; i < dx || j < dz;) {
    if (j >= dz || (i < dx && (2 * i + 1) * dz < (2 * j + 1) * dx)) {
      at.X += stepX;
      ++i;
    } else {
      at.Z += stepZ;
      ++j;
    }
    cells.push_back(at);
  }
  return cells;
}

void PaintLine(TMapEdit& edit, TSymmetry symmetry, TCellPos from, TCellPos to,
               std::int32_t brushSize, const TPaint& paint) {
  TSymmetricWriter writer(edit, symmetry, 0);
  const TFieldType content = PaintContent(paint);
  const std::int32_t half = std::clamp(brushSize, 1, writer.Size() + 1) / 2;
  // Ends far beside the map are drawn in, so that the line stays as long as the map allows.
  const auto near = [&](TCellPos at) {
    const std::int32_t low = -half - 1;
    const std::int32_t high = writer.Size() + half;
    return TCellPos{std::clamp(at.X, low, high), std::clamp(at.Z, low, high)};
  };
  for (const TCellPos centre : LineCells(near(from), near(to))) {
    WriteArea(writer, {centre.X - half, centre.Z - half, centre.X + half, centre.Z + half}, content,
              kPaintParts);
  }
  writer.Finish();
}

namespace {

std::size_t CellCount(TCellRect area, const TMapEdit& edit) {
  const TCellRect on = area.ClippedTo(static_cast<std::int32_t>(edit.Current().Fields.size()));
  return static_cast<std::size_t>(on.Width()) * static_cast<std::size_t>(on.Height());
}

}  // namespace

void PaintRectangle(TMapEdit& edit, TSymmetry symmetry, TCellRect area, const TPaint& paint) {
  TSymmetricWriter writer(edit, symmetry, CellCount(area, edit));
  const TFieldType content = PaintContent(paint);
  WriteArea(writer, area, content, kPaintParts);
  writer.Finish();
}

void BucketFill(TMapEdit& edit, TSymmetry symmetry, TCellPos at, const TPaint& paint) {
  const TMap& map = edit.Current();
  const TFieldType& start = FieldAt(map, at.X, at.Z);
  const TPaint match{start.Texture, start.FieldType};
  if (match == paint) {
    return;
  }
  const auto size = static_cast<std::int32_t>(map.Fields.size());
  const auto matches = [&](std::int32_t x, std::int32_t z) {
    const TFieldType& field = FieldAt(map, x, z);
    return field.FieldType == match.FieldType && field.Texture == match.Texture;
  };
  // The region is found on the map as it was, before any of it (or its images) is painted. It is
  // walked in runs along z, which lie together in memory, so a large fill stays fast.
  std::vector<bool> seen(static_cast<std::size_t>(size) * static_cast<std::size_t>(size), false);
  const auto isSeen = [&](std::int32_t x, std::int32_t z) {
    return seen[static_cast<std::size_t>(x) * static_cast<std::size_t>(size) +
                static_cast<std::size_t>(z)];
  };
  struct TRun {
    std::int32_t X, Top, Bottom;
  };
  std::vector<TRun> runs;
  std::size_t cells = 0;
  std::vector<TCellPos> seeds{at};
  while (!seeds.empty()) {
    const TCellPos seed = seeds.back();
    seeds.pop_back();
    if (isSeen(seed.X, seed.Z)) {
      continue;
    }
    TRun run{seed.X, seed.Z, seed.Z};
    while (run.Top > 0 && matches(run.X, run.Top - 1)) --run.Top;
    while (run.Bottom < size - 1 && matches(run.X, run.Bottom + 1)) ++run.Bottom;
    for (std::int32_t z = run.Top; z <= run.Bottom; ++z) {
      seen[static_cast<std::size_t>(run.X) * static_cast<std::size_t>(size) +
           static_cast<std::size_t>(z)] = true;
    }
    runs.push_back(run);
    cells += static_cast<std::size_t>(run.Bottom - run.Top + 1);
    // A seed for every stretch of matching cells beside the run, in both neighbouring columns.
    for (const std::int32_t x : {run.X - 1, run.X + 1}) {
      if (x < 0 || x >= size) {
        continue;
      }
      bool inStretch = false;
      for (std::int32_t z = run.Top; z <= run.Bottom; ++z) {
        const bool open = !isSeen(x, z) && matches(x, z);
        if (open && !inStretch) {
          seeds.push_back({x, z});
        }
        inStretch = open;
      }
    }
  }
  TSymmetricWriter writer(edit, symmetry, cells);
  const TFieldType content = PaintContent(paint);
  for (const TRun& run : runs) {
    for (std::int32_t z = run.Top; z <= run.Bottom; ++z) {
      writer.Write({run.X, z}, content, kPaintParts);
    }
  }
  writer.Finish();
}

TPaint TakePaint(const TMap& map, TCellPos at) {
  const TFieldType& cell = FieldAt(map, at.X, at.Z);
  return {cell.Texture, cell.FieldType};
}

void Paste(TMapEdit& edit, TSymmetry symmetry, const TCellClipboard& clipboard, TCellPos pointer) {
  const TCellRect placed = clipboard.PlacedAt(pointer);
  TSymmetricWriter writer(edit, symmetry, CellCount(placed, edit));
  clipboard.ForEachPlaced(
      pointer, [&](TCellPos at, const TFieldType& cell) { writer.Write(at, cell, kAllParts); });
  writer.Finish();
}

namespace {

void WriteSelection(TMapEdit& edit, TSymmetry symmetry, const TCellSelection& cells,
                    const TFieldType& content, std::uint8_t parts,
                    TSymmetricWriter::TAccepts accepts = nullptr) {
  const TCellSelection on =
      cells.ClippedTo(static_cast<std::int32_t>(edit.Current().Fields.size()));
  TSymmetricWriter writer(edit, symmetry, on.Count());
  if (accepts != nullptr) {
    writer.OnlyWhere(accepts);
  }
  on.ForEach([&](TCellPos at) { writer.Write(at, content, parts); });
  writer.Finish();
}

}  // namespace

void ClearCells(TMapEdit& edit, TSymmetry symmetry, const TCellSelection& cells) {
  TFieldType empty;
  empty.FieldType = fieldtype::kEmpty;
  WriteSelection(edit, symmetry, cells, empty, kFieldType | kObject | kSpecial);
}

void DeleteObjects(TMapEdit& edit, TSymmetry symmetry, const TCellSelection& cells) {
  WriteSelection(edit, symmetry, cells, TFieldType{}, kObject);
}

namespace {

// One cell the user pointed at, refused beside the map before anything changes.
void WriteCell(TMapEdit& edit, TSymmetry symmetry, TCellPos at, const TFieldType& content,
               std::uint8_t parts) {
  (void)FieldAt(edit.Current(), at.X, at.Z);
  TSymmetricWriter writer(edit, symmetry, 1);
  writer.Write(at, content, parts);
  writer.Finish();
}

}  // namespace

void PutCell(TMapEdit& edit, TSymmetry symmetry, TCellPos at, const TFieldType& cell) {
  WriteCell(edit, symmetry, at, cell, kAllParts);
}

void PlaceObject(TMapEdit& edit, TSymmetry symmetry, TCellPos at, const std::string& object) {
  TFieldType content;
  content.Object = object;
  WriteCell(edit, symmetry, at, content, kObject);
}

void PlaceStartPoint(TMapEdit& edit, TSymmetry symmetry, TCellPos at, std::uint8_t player) {
  TFieldType content;
  content.Special = player;
  WriteCell(edit, symmetry, at, content, kSpecial);
}

namespace {

// An item lies where the game lets a player pick it up, and replaces nothing but an item, so
// start points and explosions stay; the eraser (no item) takes items only.
bool TakesItem(const TFieldType& cell, std::uint8_t item) {
  if (item == special::kNone) {
    return mapcheck::IsItem(cell.Special);
  }
  return mapcheck::HoldsItem(cell.FieldType) &&
         (cell.Special == special::kNone || mapcheck::IsItem(cell.Special));
}

TFieldType ItemContent(std::uint8_t item) {
  TFieldType content;
  content.Special = mapcheck::IsItem(item) ? item : special::kNone;
  return content;
}

}  // namespace

void PaintItems(TMapEdit& edit, TSymmetry symmetry, TCellPos from, TCellPos to, std::uint8_t item) {
  TSymmetricWriter writer(edit, symmetry, 0);
  writer.OnlyWhere(TakesItem);
  const TFieldType content = ItemContent(item);
  // Ends far beside the map cost no more than the map's own cells.
  const auto near = [&](TCellPos at) {
    return TCellPos{std::clamp(at.X, -1, writer.Size()), std::clamp(at.Z, -1, writer.Size())};
  };
  for (const TCellPos cell : LineCells(near(from), near(to))) {
    writer.Write(cell, content, kSpecial);
  }
  writer.Finish();
}

void RemoveItems(TMapEdit& edit, TSymmetry symmetry, const TCellSelection& cells) {
  WriteSelection(edit, symmetry, cells, TFieldType{}, kSpecial, TakesItem);
}

}  // namespace maptools
