// The default asset pack as the build lays it out beside the programs (VORT_ASSET_DIR): what the
// editor and the scene renderer load from it must be there, decode and make sense together.
#include "game/FusewickMapFile.h"
#include "models3ds/File3DS.h"
#include "models3ds/FusewickLoad3DS.h"
#include "platform/Directory.h"
#include "platform/GameFolder.h"
#include "render/Textures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

// An unset variable gives the same empty string as an empty one, since a std::string must not be
// built from a null pointer.
std::string AssetDir() {
  const char* folder = std::getenv("VORT_ASSET_DIR");
  return folder != nullptr ? folder : "";
}

std::string Upper(std::string text) {
  // std::toupper is undefined for negative values, which a plain char above 127 can be, hence the
  // detour through unsigned char.
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

// The registry's name of a file: up to the first ".", compared without regard to case.
std::string RegistryKey(const std::string& fileName) {
  // Without a dot, find returns npos and the whole name is kept; "snow.tga" and "Snow.bmp" both
  // become "SNOW".
  return Upper(fileName.substr(0, fileName.find('.')));
}

// `folder` stays exactly as the scan table spells it, relative to the asset folder, because the
// tests select files by comparing it; `path` is the joined one to open.
struct TextureFile {
  std::string folder;
  std::string name;
  std::string path;
};

// The texture files the programs register at start-up.
std::vector<TextureFile> RegisteredTextures() {
  std::vector<TextureFile> files;
  for (const platform::TextureScan& scan : platform::kTextureScans) {
    const std::string folder = scan.folder;
    for (const platform::DirectoryEntry& entry :
         platform::ListDirectory(platform::JoinPath(AssetDir(), folder), scan.mask)) {
      if (!entry.isDirectory) {
        files.push_back(
            {folder, entry.name, platform::JoinPath(AssetDir(), folder + "/" + entry.name)});
      }
    }
  }
  return files;
}

// An empty `folder` takes in all files. Otherwise the match is exact, so "textures" leaves out
// what lies in "textures/objekte". Files that differ only in extension or case merge into one key.
std::set<std::string> KeysOf(const std::vector<TextureFile>& files,
                             const std::string& folder = {}) {
  std::set<std::string> keys;
  for (const TextureFile& f : files) {
    if (folder.empty() || f.folder == folder) keys.insert(RegistryKey(f.name));
  }
  return keys;
}

// A file that cannot be opened yields an empty string rather than an error, so callers have to
// check for that.
std::string ReadText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Both a skip and a failed ASSERT in SetUp keep the test body from running, so the tests below can
// rely on a folder that is set and holds at least the arena map.
class AssetPack : public ::testing::Test {
 protected:
  void SetUp() override {
    if (AssetDir().empty()) GTEST_SKIP() << "VORT_ASSET_DIR is not set";
    ASSERT_TRUE(platform::FileExists(platform::JoinPath(AssetDir(), "maps/arena.vmp")))
        << "the asset pack has not been built in " << AssetDir();
  }
};

TEST_F(AssetPack, EveryTextureTheRendererAsksForIsThere) {
  // "player" followed by the special code: start points, and the explosions and items too.
  std::vector<std::string> wanted = {"bombable", "bomb.tga",  "range.tga", "speed.tga", "skull.tga",
                                     "wasser2",  "explosion", "snow.tga",  "rain.tga"};
  for (int code = 1; code <= 10; ++code) wanted.push_back("player" + std::to_string(code));
  for (int frame = 0; frame <= 32; ++frame) wanted.push_back("caust" + std::to_string(frame));
  const std::set<std::string> keys = KeysOf(RegisteredTextures());
  // The wanted name is reduced to its key as well, so "bomb.tga" is met by a file of that name
  // with any extension the scans list.
  for (const std::string& name : wanted) EXPECT_TRUE(keys.count(RegistryKey(name))) << name;
}

TEST_F(AssetPack, EveryTextureDecodes) {
  // Pictures drawn with the alpha test (markers, overlay, explosion, particles) need alpha that is
  // clear somewhere and solid somewhere.
  static const std::set<std::string> kCutOut = {"PLAYER1", "PLAYER2", "PLAYER3",  "PLAYER4",
                                                "PLAYER5", "PLAYER6", "BOMBABLE", "EXPLOSION",
                                                "SNOW",    "RAIN"};
  const std::vector<TextureFile> files = RegisteredTextures();
  std::set<render::TextureFileKind> objectKinds;
  int palette = 0;
  for (const TextureFile& file : files) {
    SCOPED_TRACE(file.path);
    const auto outcome = render::ReadTextureFile(file.path);
    // ASSERT leaves the whole test, not just this round of the loop: after the first file that
    // fails to decode, the remaining ones are not looked at.
    ASSERT_TRUE(outcome.has_value());
    const auto* image = std::get_if<render::PixelBuffer>(&*outcome);
    // The message is only evaluated when the assertion fails, which is when the outcome does hold
    // a ReaderMessage; on a decoded picture this std::get would throw.
    ASSERT_NE(image, nullptr) << std::get<render::ReaderMessage>(*outcome).text.toStdString();
    if (file.folder == "textures") {
      ++palette;
      EXPECT_EQ(image->width, 256);
      EXPECT_EQ(image->height, 256);
    }
    if (file.folder == "textures/objekte") objectKinds.insert(render::TextureFileKindOf(file.name));
    if (kCutOut.count(RegistryKey(file.name))) {
      // The loop below steps through four-byte pixels and takes the fourth byte as alpha, which
      // holds for GL_RGBA only.
      ASSERT_EQ(image->format, GL_RGBA);
      bool clear = false;
      bool solid = false;
      for (std::size_t i = 3; i < image->pixels.size(); i += 4) {
        clear = clear || image->pixels[i] == 0;
        solid = solid || image->pixels[i] == 255;
      }
      EXPECT_TRUE(clear && solid);
    }
  }
  EXPECT_GE(palette, 8);
  EXPECT_EQ(objectKinds.size(), 3u) << "textures/objekte should hold TGA, BMP and JPEG files";
}

TEST_F(AssetPack, ExplosionFramesStayInsideTheirCells) {
  const auto outcome =
      render::ReadTextureFile(platform::JoinPath(AssetDir(), "textures/special/explosion.tga"));
  ASSERT_TRUE(outcome.has_value());
  const auto& sheet = std::get<render::PixelBuffer>(*outcome);
  // The sheet is 4 x 4 frames. One frame size serves both directions, so the sheet has to be
  // square.
  const int frame = sheet.width / 4;
  ASSERT_EQ(sheet.height, sheet.width);
  for (int k = 0; k < 16; ++k) {
    // Frame k lies in column k mod 4 and row k div 4 counted from the top; buffer rows run upwards.
    const int left = (k % 4) * frame;
    // In a 256-pixel sheet a frame is 64 wide; frame 5 is in column 1, row 1, so left is 64 and
    // bottom is 256 - 2 * 64 = 128, covering buffer rows 128 to 191.
    const int bottom = sheet.height - (k / 4 + 1) * frame;
    EXPECT_EQ(sheet.At(left, bottom)[3], 0) << "frame " << k;
    EXPECT_EQ(sheet.At(left + frame - 1, bottom + frame - 1)[3], 0) << "frame " << k;
    EXPECT_GT(sheet.At(left + frame / 2, bottom + frame / 2)[3], 26) << "frame " << k;
  }
}

TEST_F(AssetPack, EveryModelBuildsWithItsTextures) {
  const std::set<std::string> objectTextures = KeysOf(RegisteredTextures(), "textures/objekte");
  const auto models =
      platform::ListDirectory(platform::JoinPath(AssetDir(), platform::kObjectFolder), "*.3ds");
  EXPECT_GE(models.size(), 6u);
  // These three gather over all models: no single model needs a texture, a translucent material or
  // smoothing groups, but each must turn up somewhere in the pack.
  bool textured = false;
  bool translucent = false;
  bool smooth = false;
  for (const platform::DirectoryEntry& entry : models) {
    SCOPED_TRACE(entry.name);
    const std::string path =
        platform::JoinPath(AssetDir(), std::string(platform::kObjectFolder) + "/" + entry.name);
    // Smoothing groups are looked up in the file's own meshes, before the build, and the build
    // then gets a separate reader.
    TFile3DS reader(path);
    for (int i = 0; i < reader.Objects().MeshCount(); ++i)
      smooth = smooth || !reader.Objects().Mesh(i).SmoothGroups.empty();
    TFile3DS builder(path);
    const TModelMeshes built = BuildModelMeshes(builder);
    ASSERT_FALSE(built.MeshList.empty());
    // Materials come from the shared MaterialTable and not from `built`, so this loop belongs
    // after the build of the model it checks.
    for (int m = 0; m < MaterialTable.Count(); ++m) {
      const TMaterial& material = MaterialTable.Material(m);
      if (!material.TextureName.empty()) {
        textured = true;
        EXPECT_TRUE(objectTextures.count(RegistryKey(material.TextureName)))
            << material.TextureName;
      }
      // Ambient's fourth component counts as opacity here; exactly 0 and exactly 1 do not make a
      // material translucent.
      translucent = translucent || (material.Ambient[3] > 0.0f && material.Ambient[3] < 1.0f);
    }
    // At the editor's scale the model stands on its cell: up to about two cells high, within it.
    float top = 0.0f;
    float reach = 0.0f;
    for (const auto& mesh : built.MeshList) {
      for (const auto& v : mesh->Vertices) {
        // The third coordinate is the height. With this scale a vertex at 200 units stands 1.7
        // cells high, and the limit of 2.5 is reached at about 294 units.
        top = std::max(top, v[2] * 0.0085f);
        // The largest distance from the origin along either ground axis, so a model must be
        // centred as well as small: 0.65 allows about 76 units to each side.
        reach = std::max({reach, std::abs(v[0]) * 0.0085f, std::abs(v[1]) * 0.0085f});
      }
    }
    EXPECT_GT(top, 0.3f);
    EXPECT_LT(top, 2.5f);
    EXPECT_LT(reach, 0.65f);
  }
  EXPECT_TRUE(textured);
  EXPECT_TRUE(translucent);
  EXPECT_TRUE(smooth);
}

TEST_F(AssetPack, SampleMapsLoadWithFourStartPointsAndKnownNames) {
  const std::set<std::string> palette = KeysOf(RegisteredTextures(), "textures");
  std::set<std::string> models;
  for (const auto& entry :
       platform::ListDirectory(platform::JoinPath(AssetDir(), platform::kObjectFolder), "*.3ds")) {
    // Model names keep their extension, unlike the texture keys, so a cell's Object has to include
    // ".3ds" to be found.
    models.insert(Upper(entry.name));
  }
  const auto maps =
      platform::ListDirectory(platform::JoinPath(AssetDir(), platform::kMapsFolder), "*.vmp");
  EXPECT_GE(maps.size(), 3u);
  std::map<std::string, TMap> loaded;
  for (const platform::DirectoryEntry& entry : maps) {
    SCOPED_TRACE(entry.name);
    // A fresh map for each file, so nothing from the previous one can carry over into the checks.
    TMap map;
    LoadMap(map, platform::JoinPath(AssetDir(), "maps/" + entry.name));
    std::map<int, int> starts;
    for (const auto& column : map.Fields) {
      for (const TFieldType& cell : column) {
        if (cell.Special >= 1 && cell.Special <= 4) ++starts[cell.Special];
        // Palette keys end before the first dot and the cell's name is only upper-cased, so a
        // texture written with its extension does not match.
        EXPECT_TRUE(palette.count(Upper(cell.Texture))) << cell.Texture;
        if (!cell.Object.empty()) {
          EXPECT_TRUE(models.count(Upper(cell.Object))) << cell.Object;
        }
      }
    }
    // Comparing the whole map catches a missing start point as well as a doubled one: two cells
    // with code 1 would give {1, 2}.
    EXPECT_EQ(starts, (std::map<int, int>{{1, 1}, {2, 1}, {3, 1}, {4, 1}}));
    EXPECT_TRUE(palette.count(Upper(map.Background))) << map.Background;
    loaded[entry.name] = map;
  }
  EXPECT_TRUE(loaded["lagune.vmp"].UnderWater);
  EXPECT_TRUE(loaded["winter.vmp"].Snow);
}

TEST_F(AssetPack, ManualsNameTheEditorsCaptionsAndStandAlone) {
  // Captions are searched byte for byte, so the manual must contain them unbroken, with umlauts
  // and the ellipsis as plain characters rather than HTML entities.
  const std::vector<std::pair<std::string, std::vector<std::string>>> kManuals = {
      {"editor_deutsch.html",
       {"Objekt platzieren", "Objekte ausblenden", "Liste aktualisieren", "Rand mit Textur füllen",
        "Spielfeld mit Textur füllen", "Als Hintergrund festlegen", "Wasserfläche", "Sprengbar",
        "Unterwasser", "Speichern unter", "Programm beenden", "Startpunkt platzieren", "Anwenden",
        "Karte prüfen", "Karte erzeugen…", "Streuen", "Neu würfeln"}},
      {"editor_english.html",
       {"Place object", "Hide objects", "Update list", "Fill border with texture",
        "Fill playground with texture", "Set as background", "Waterplane", "Explodable",
        "Underwater", "Save as", "Quit program", "Startpunkt platzieren", "Apply", "Check map",
        "Generate map…", "Scatter", "Roll again"}},
  };
  for (const auto& [file, captions] : kManuals) {
    SCOPED_TRACE(file);
    const std::string html = ReadText(platform::JoinPath(AssetDir(), file));
    // Stops at a missing or empty manual, in which the search for external references below would
    // find nothing and pass.
    ASSERT_FALSE(html.empty());
    for (const std::string& caption : captions)
      EXPECT_NE(html.find(caption), std::string::npos) << caption;
    // Even a relative "src=" fails, so pictures and scripts cannot be loaded from files beside the
    // manual, and a web address is refused in plain text too.
    for (const char* external : {"http:", "https:", "src=", "<link", "@import"}) {
      EXPECT_EQ(html.find(external), std::string::npos) << external;
    }
  }
}

}  // namespace
