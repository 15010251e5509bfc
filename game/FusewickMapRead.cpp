#include "game/FusewickMapFile.h"

#include "game/FusewickMapOps.h"
#include "platform/Exceptions.h"
#include "platform/Files.h"
#include "platform/InputLimits.h"
#include "platform/PathNames.h"
#include "platform/Random.h"
#include "platform/TextFile.h"
#include "render/FusewickFX.h"
#include "render/Weather.h"

#include <algorithm>
#include <cstddef>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

namespace {

// What each version adds: 1.1 objects, 1.2 the water plane, 1.3 author and weather, 1.4 under
// water. Any other first line is the oldest layout (0).
int VersionNumber(std::string_view line) {
  if (line == "1.1") return 1;
  if (line == "1.2") return 2;
  if (line == "1.3") return 3;
  if (line == "1.4") return 4;
  return 0;
}

// Texture names are held without extension: everything from the first "." is dropped.
std::string_view WithoutExtension(std::string_view name) { return name.substr(0, name.find('.')); }

std::unique_ptr<TParticleSystem> MakeWeather(bool snow, bool rain) {
  auto weather = std::make_unique<TParticleSystem>();
  SetUpWeather(*weather,
               snow   ? particlekind::kSnow
               : rain ? particlekind::kRain
                      : 0,
               TWeatherZBounds::Descending);
  return weather;
}

// A copy of everything the map holds but its grid, which LoadMap builds anew or writes over.
TMap CopyWithoutGrid(TMap& map) {
  std::vector<std::vector<TFieldType>> grid = std::exchange(map.Fields, {});
  try {
    TMap copy = map;
    map.Fields = std::move(grid);
    return copy;
  } catch (...) {
    map.Fields = std::move(grid);
    throw;
  }
}

// One cell's lines, as views into the file's bytes.
struct CellLines {
  std::string_view texture;
  std::string_view object;  // empty in the oldest layout, which has no objects
  std::uint8_t fieldType = 0;
  std::uint8_t special = 0;
};

// Counts the cells the file holds in full: a cell whose last line lies past the file's end does
// not count.
CellLines ReadCellLines(platform::TextFile& file, int version, std::int64_t& cellsInFile) {
  CellLines lines;
  lines.texture = WithoutExtension(file.ReadLineView());
  lines.fieldType = static_cast<std::uint8_t>(file.ReadInteger());
  if (version < 1 && !file.AtEnd()) {
    ++cellsInFile;
  }
  lines.special = static_cast<std::uint8_t>(file.ReadInteger());
  if (version >= 1) {
    cellsInFile += file.AtEnd() ? 0 : 1;
    lines.object = file.ReadLineView();
  }
  return lines;
}

// Allocates only where a name outgrows its string's storage.
void SetCell(TFieldType& cell, const CellLines& lines) {
  cell.Texture = lines.texture;
  cell.Object = lines.object;
  cell.FieldType = lines.fieldType;
  cell.Special = lines.special;
}

bool IsSquareGrid(const std::vector<std::vector<TFieldType>>& grid, std::int32_t n) {
  return grid.size() == static_cast<std::size_t>(n) &&
         std::all_of(grid.begin(), grid.end(), [&](const std::vector<TFieldType>& column) {
           return column.size() == grid.size();
         });
}

// A file of the grid's own size is written over the grid in place, which spares allocating and
// filling a new one: every cell is read first, then each string given the room its name needs
// (all that can fail, and it changes no content), then the cells are set.
void ReadCellsInPlace(std::vector<std::vector<TFieldType>>& grid, int version,
                      platform::TextFile& file, std::int64_t& cellsInFile) {
  std::vector<CellLines> cells;
  cells.reserve(grid.size() * grid.size());
  for (std::size_t i = 0; i < grid.size() * grid.size(); ++i) {
    cells.push_back(ReadCellLines(file, version, cellsInFile));
  }
  auto next = cells.begin();
  for (std::vector<TFieldType>& column : grid) {
    for (TFieldType& cell : column) {
      cell.Texture.reserve(next->texture.size());
      cell.Object.reserve(next->object.size());
      ++next;
    }
  }
  next = cells.begin();
  for (std::vector<TFieldType>& column : grid) {
    for (TFieldType& cell : column) {
      SetCell(cell, *next++);
    }
  }
}

// Any other size gets a new grid; a cell keeps what the file does not hold, its animation state,
// from the cell of the old grid at the same place.
void ReadCellsIntoNewGrid(TMap& loaded, std::int32_t n,
                          const std::vector<std::vector<TFieldType>>& old, int version,
                          platform::TextFile& file, std::int64_t& cellsInFile) {
  SetMapSize(loaded, n);
  for (std::size_t x = 0; x < loaded.Fields.size(); ++x) {
    std::vector<TFieldType>& column = loaded.Fields[x];
    const std::size_t oldHeight = x < old.size() ? old[x].size() : 0;
    for (std::size_t z = 0; z < column.size(); ++z) {
      SetCell(column[z], ReadCellLines(file, version, cellsInFile));
      if (z < oldHeight) {
        column[z].Explosion = old[x][z].Explosion;
        column[z].ItemAnimation1 = old[x][z].ItemAnimation1;
        column[z].ItemAnimation2 = old[x][z].ItemAnimation2;
      }
    }
  }
}

// Reads the file over `map`; a file that fails to read leaves it and the weather untouched.
// Everything but the cells is read into a copy first, so that what a file does not hold stays.
TMapFileCells ReadMap(TMap& map, platform::TextFile& file) {
  TMap loaded = CopyWithoutGrid(map);
  loaded.WaterPhase = static_cast<float>(platform::Random(360));
  const int version = VersionNumber(file.ReadLineView());
  if (version >= 3) {
    loaded.Author = file.ReadLineView();
  }
  const std::int32_t n = file.ReadInteger();
  loaded.Background = WithoutExtension(file.ReadLineView());
  loaded.WaterPlane = version >= 2 ? file.ReadBoolean() : false;
  loaded.Snow = false;
  loaded.Rain = false;
  std::unique_ptr<TParticleSystem> weather;
  if (version >= 3) {
    const std::string_view line = file.ReadLineView();
    loaded.Snow = line == "snow";
    loaded.Rain = line == "rain";
    weather = MakeWeather(loaded.Snow, loaded.Rain);
  }
  loaded.UnderWater = version == 4 ? file.ReadBoolean() : false;
  TMapFileCells cells;
  if (IsSquareGrid(map.Fields, n)) {
    ReadCellsInPlace(map.Fields, version, file, cells.inFile);
    loaded.Fields = std::move(map.Fields);
  } else {
    ReadCellsIntoNewGrid(loaded, n, map.Fields, version, file, cells.inFile);
  }
  cells.ofMap = static_cast<std::int64_t>(loaded.Fields.size()) *
                static_cast<std::int64_t>(loaded.Fields.size());
  map = std::move(loaded);
  if (&map == &Map) {
    SelectedField = nullptr;
  }
  if (weather) {
    ParticleSystem = std::move(weather);
  }
  return cells;
}

QString WhereInFile(const QString& message, const std::string& path,
                    const platform::TextFile& file) {
  return QStringLiteral("%1: %2, Zeile %3")
      .arg(message, platform::PathText(path))
      .arg(file.LineNumber());
}

}  // namespace

TMapFileCells LoadMap(TMap& map, const std::string& path) {
  platform::TextFile file(platform::ReadFile(path, platform::limits::kMaxMapFileBytes));
  try {
    return ReadMap(map, file);
  } catch (const platform::EConvertError& e) {
    throw platform::EConvertError(WhereInFile(e.Message(), path, file));
  } catch (const platform::EInOutError& e) {
    throw platform::EInOutError(e.ErrorCode(), WhereInFile(e.Message(), path, file));
  }
}

TMapFileCells LoadMapFromBytes(TMap& map, std::string bytes) {
  platform::TextFile file(std::move(bytes));
  return ReadMap(map, file);
}
