#include "game/FusewickMapFile.h"

#include "game/FusewickMapOps.h"
#include "platform/Random.h"
#include "platform/TextFile.h"
#include "render/FusewickFX.h"
#include "render/Weather.h"

#include <cstddef>
#include <memory>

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
std::string WithoutExtension(std::string_view name) {
  return std::string(name.substr(0, name.find('.')));
}

std::unique_ptr<TParticleSystem> MakeWeather(bool snow, bool rain) {
  auto weather = std::make_unique<TParticleSystem>();
  SetUpWeather(*weather,
               snow   ? particlekind::kSnow
               : rain ? particlekind::kRain
                      : 0,
               TWeatherZBounds::Descending);
  return weather;
}

// Reads the file into `map`, which starts as a copy of the map being replaced so that everything
// a file does not hold stays as it was. Returns the new weather for "1.3" and "1.4" files.
std::unique_ptr<TParticleSystem> ReadMap(TMap& map, platform::TextFile& file) {
  const int version = VersionNumber(file.ReadLineView());
  if (version >= 3) {
    map.Author = file.ReadLine();
  }
  const std::int32_t n = file.ReadInteger();
  map.Background = WithoutExtension(file.ReadLineView());
  map.WaterPlane = version >= 2 ? file.ReadBoolean() : false;
  map.Snow = false;
  map.Rain = false;
  std::unique_ptr<TParticleSystem> weather;
  if (version >= 3) {
    const std::string_view line = file.ReadLineView();
    map.Snow = line == "snow";
    map.Rain = line == "rain";
    weather = MakeWeather(map.Snow, map.Rain);
  }
  map.UnderWater = version == 4 ? file.ReadBoolean() : false;
  SetMapSize(map, n);
  for (std::vector<TFieldType>& column : map.Fields) {
    for (TFieldType& cell : column) {
      cell.Texture = WithoutExtension(file.ReadLineView());
      cell.FieldType = static_cast<std::uint8_t>(file.ReadInteger());
      cell.Special = static_cast<std::uint8_t>(file.ReadInteger());
      if (version >= 1) {
        cell.Object = file.ReadLineView();
      } else {
        cell.Object.clear();
      }
    }
  }
  return weather;
}

// Builds the loaded map aside and commits it only when the whole file has been read, so that a
// broken file leaves the map being edited and its weather untouched.
template <typename OpenFile>
void LoadMapWith(TMap& map, OpenFile&& open) {
  TMap loaded = map;
  loaded.WaterPhase = static_cast<float>(platform::Random(360));
  platform::TextFile file = open();
  std::unique_ptr<TParticleSystem> weather = ReadMap(loaded, file);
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
  LoadMapWith(map, [&] { return platform::TextFile::Open(path); });
}

void LoadMapFromBytes(TMap& map, std::string bytes) {
  LoadMapWith(map, [&] { return platform::TextFile(std::move(bytes)); });
}
