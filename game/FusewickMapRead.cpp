#include "game/FusewickMapFile.h"

#include "game/FusewickMapOps.h"
#include "platform/Files.h"
#include "platform/InputLimits.h"
#include "platform/Random.h"
#include "platform/TextFile.h"
#include "render/FusewickFX.h"
#include "render/Weather.h"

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
  SetUpWeather(*weather,
               snow   ? particlekind::kSnow
               : rain ? particlekind::kRain
                      : 0,
               TWeatherZBounds::Descending);
  return weather;
}

// Reads the file into `loaded`, which starts as a copy of the map being replaced so that everything
// a file does not hold stays as it was. Returns the new weather for "1.3" and "1.4" files.
std::unique_ptr<TParticleSystem> ReadMap(TMap& loaded, platform::TextFile& file) {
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
  // Resized in place: the cells keep what the file does not hold (their animation state), and
  // their strings' storage is reused.
  SetMapSize(loaded, n);
  for (std::vector<TFieldType>& column : loaded.Fields) {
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
  LoadMapWith(map, [&] {
    return platform::TextFile(platform::ReadFile(path, platform::limits::kMaxMapFileBytes));
  });
}

void LoadMapFromBytes(TMap& map, std::string bytes) {
  LoadMapWith(map, [&] { return platform::TextFile(std::move(bytes)); });
}
