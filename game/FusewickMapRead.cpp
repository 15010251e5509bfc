#include "game/FusewickMapFile.h"

#include "game/FusewickMapOps.h"
#include "platform/Files.h"
#include "platform/InputLimits.h"
#include "platform/Random.h"
#include "platform/TextFile.h"
#include "render/FusewickFX.h"

#include <algorithm>
#include <cstddef>
#include <memory>
#include <string_view>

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
  // The z bounds come in the order 16, -16: only their distance matters.
  weather->SetEmitterBox(-16, 16, 20, 0, 16, -16);
  weather->SetParticleSize(0.15f, 0.15f);
  weather->ClearParticles();
  if (snow) {
    weather->TextureName = "snow.tga";
    weather->AddParticles(500, particlekind::kSnow);
  }
  if (rain) {
    weather->TextureName = "rain.tga";
    weather->AddParticles(500, particlekind::kRain);
  }
  return weather;
}

// The grid of a load: zeroed cells of the new size, which keep the values the file does not hold
// (the animation state) where they lie inside the old grid too, as a resize would keep them.
void MakeGrid(TMap& loaded, std::int32_t n, const TMap& old) {
  SetMapSize(loaded, n);
  const std::size_t columns = std::min(loaded.Fields.size(), old.Fields.size());
  for (std::size_t x = 0; x < columns; ++x) {
    const std::vector<TFieldType>& from = old.Fields[x];
    std::vector<TFieldType>& to = loaded.Fields[x];
    for (std::size_t z = 0; z < std::min(from.size(), to.size()); ++z) {
      to[z].Explosion = from[z].Explosion;
      to[z].ItemAnimation1 = from[z].ItemAnimation1;
      to[z].ItemAnimation2 = from[z].ItemAnimation2;
    }
  }
}

// Reads the file into `loaded`, which holds everything of `old` but its grid, so that what a file
// does not hold stays as it was. Returns the new weather for "1.3" and "1.4" files.
std::unique_ptr<TParticleSystem> ReadMap(TMap& loaded, const TMap& old, platform::TextFile& file) {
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
  MakeGrid(loaded, n, old);
  for (std::vector<TFieldType>& column : loaded.Fields) {
    for (TFieldType& cell : column) {
      cell.Texture = WithoutExtension(file.ReadLineView());
      cell.FieldType = static_cast<std::uint8_t>(file.ReadInteger());
      cell.Special = static_cast<std::uint8_t>(file.ReadInteger());
      if (version >= 1) {
        cell.Object = file.ReadLineView();
      }
    }
  }
  return weather;
}

// A copy of everything of the map but its grid.
TMap WithoutGrid(TMap& map) {
  struct GridAside {
    TMap& map;
    std::vector<std::vector<TFieldType>> grid;
    ~GridAside() { map.Fields.swap(grid); }
  } aside{map, {}};
  aside.grid.swap(map.Fields);
  return map;
}

// Builds the loaded map aside and commits it only when the whole file has been read, so that a
// broken file leaves the map being edited and its weather untouched. Only the map's own fields are
// copied for that, never its grid.
template <typename OpenFile>
void LoadMapWith(TMap& map, OpenFile&& open) {
  TMap loaded = WithoutGrid(map);
  loaded.WaterPhase = static_cast<float>(platform::Random(360));
  platform::TextFile file = open();
  std::unique_ptr<TParticleSystem> weather = ReadMap(loaded, map, file);
  map = std::move(loaded);
  if (&map == &Map) {
    SelectedField = nullptr;
  }
  if (weather) {
    ParticleSystem = std::move(weather);
  }
}

}  // namespace

void LoadMap(TMap& map, const std::string& path) {
  LoadMapWith(map, [&] {
    return platform::TextFile(platform::ReadFile(path, platform::limits::kMaxMapFileBytes));
  });
}

void LoadMapFromBytes(TMap& map, std::string bytes) {
  LoadMapWith(map, [&] { return platform::TextFile(std::move(bytes)); });
}
