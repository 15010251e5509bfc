/*
 * Turns character pictures into TMap values and hands them to the sink. Each map function pairs a
 * square picture with its own legend, WithFloorSigns adds start points and items on that map's
 * floor texture, and Draw looks up every character and fills the cells. Settings for the whole
 * map, such as background or snow, are made on the result afterwards. A picture that is not square
 * or uses an unlisted character raises std::logic_error, which ends GenerateSampleMaps before the
 * remaining maps are handed over.
 */
#include "tools/assetgen/SampleMaps.h"
#include "platform/GameFolder.h"

#include "tools/assetgen/ModelNames.h"

#include <cstdint>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace assetgen {

namespace {

constexpr const char* kAuthor = "Vortblast 3D sample maps";

// What one picture character puts into a cell. The texts are bare pointers, so they must outlive
// the legend, as string literals do.
struct Symbol {
  char symbol;
  const char* texture;
  std::uint8_t fieldType;
  std::uint8_t special;
  const char* object;
};

// Start points and items stand on the floor of the map, whatever it is.
std::vector<Symbol> WithFloorSigns(std::initializer_list<Symbol> own, const char* floor) {
  // Draw takes the last match and the common signs come after these, so a map cannot give 1 to 4,
  // b, r, s or k a meaning of its own. Case counts: r is the range item, R a rock.
  std::vector<Symbol> legend(own);
  const char* const none = "";
  for (char player = '1'; player <= '4'; ++player) {
    // The digit's distance from '0' is the start number: '3' gives special 3.
    legend.push_back(
        {player, floor, fieldtype::kFloor, static_cast<std::uint8_t>(player - '0'), none});
  }
  legend.push_back({'b', floor, fieldtype::kFloor, special::kItemBomb, none});
  legend.push_back({'r', floor, fieldtype::kFloor, special::kItemRange, none});
  legend.push_back({'s', floor, fieldtype::kFloor, special::kItemSpeed, none});
  legend.push_back({'k', floor, fieldtype::kFloor, special::kItemSkull, none});
  return legend;
}

// Blank lines are dropped, so the line breaks just inside the raw string's brackets do no harm.
// The number of rows left is the side length, and each row must have exactly as many characters.
TMap Draw(std::string_view picture, const std::vector<Symbol>& legend) {
  std::vector<std::string_view> rows;
  while (!picture.empty()) {
    const std::size_t end = picture.find('\n');
    const std::string_view row = picture.substr(0, end);
    if (!row.empty()) rows.push_back(row);
    // Without the npos test a last line with no break would loop forever: npos + 1 wraps to 0 and
    // the same text would come round again.
    picture = end == std::string_view::npos ? std::string_view{} : picture.substr(end + 1);
  }
  const std::size_t n = rows.size();
  TMap map;
  map.Fields.assign(n, std::vector<TFieldType>(n));
  for (std::size_t z = 0; z < n; ++z) {
    if (rows[z].size() != n)
      throw std::logic_error("sample map row " + std::to_string(z) + " is not square");
    for (std::size_t x = 0; x < n; ++x) {
      const Symbol* found = nullptr;
      for (const Symbol& s : legend) {
        if (s.symbol == rows[z][x]) found = &s;
      }
      if (found == nullptr)
        throw std::logic_error(std::string("sample map symbol '") + rows[z][x] + "' unknown");
      // The column is the first index and the row the second: in the arena the 2 in row 1, column
      // 13 lands in Fields[13][1].
      TFieldType& cell = map.Fields[x][z];
      cell.Texture = found->texture;
      cell.FieldType = found->fieldType;
      cell.Special = found->special;
      cell.Object = found->object;
    }
  }
  map.Author = kAuthor;
  return map;
}

}  // namespace

TMap MakeArenaMap() {
  constexpr std::string_view kPicture = R"(
###############
#1..+++.+++..2#
#.P+P+P+P+P+P.#
#.+++.+b+.+++.#
#+P.P+P+P+P.P+#
#++r++.+.++s++#
#+P+P.P+P.P+P+#
#.+.++.k.++.+.#
#+P+P.P+P.P+P+#
#++s++.+.++r++#
#+P.P+P+P+P.P+#
#.+++.+b+.+++.#
#.P+P+P+P+P+P.#
#3..+++.+++..4#
###############
)";
  const char* floor = "01_grass";
  // Beside each start point two floor cells stay free along both walls, here and in the other two
  // pictures; crates there would hem the player in.
  TMap map = Draw(kPicture, WithFloorSigns({{'#', "02_stonewall", fieldtype::kBlock, 0, ""},
                                            {'P', "05_brick", fieldtype::kBlock, 0, ""},
                                            {'+', "06_crate", fieldtype::kBombable, 0, ""},
                                            {'.', floor, fieldtype::kFloor, 0, ""}},
                                           floor));
  map.Background = floor;
  return map;
}

TMap MakeLagoonMap() {
  constexpr std::string_view kPicture = R"(
#################
#1..+++...+++..2#
#.P+P+P+.+P+P+P.#
#.++R++...++R++.#
#+P+~~~~.~~~~+P+#
#++~~C.....C~~++#
#+P~.........~P+#
#.+~..b.k.r..~+.#
#...+...C...+...#
#.+~..s...s..~+.#
#+P~.........~P+#
#++~~C.....C~~++#
#+P+~~~~.~~~~+P+#
#.++R++...++R++.#
#.P+P+P+.+P+P+P.#
#3..+++...+++..4#
#################
)";
  const char* floor = "03_sand";
  // The moat is open at x = 8 in rows 4 and 12, and at x = 3 and 13 in row 8; these gaps are the
  // dry ways to the items inside.
  TMap map = Draw(kPicture, WithFloorSigns({{'#', "02_stonewall", fieldtype::kBlock, 0, ""},
                                            {'P', "04_cobble", fieldtype::kBlock, 0, ""},
                                            {'+', "06_crate", fieldtype::kBombable, 0, ""},
                                            {'~', floor, fieldtype::kWater, 0, ""},
                                            {'C', floor, fieldtype::kFloor, 0, kPillarModel},
                                            {'R', floor, fieldtype::kFloor, 0, kRockModel},
                                            {'.', floor, fieldtype::kFloor, 0, ""}},
                                           floor));
  map.Background = floor;
  // No water plane over everything: the moat stays water and the sand floor shows its caustics.
  map.UnderWater = true;
  return map;
}

TMap MakeWinterMap() {
  constexpr std::string_view kPicture = R"(
###################
#1..+++.T.T.+++..2#
#.I+I+I+I.I+I+I+I.#
#.++R+++.B.+++R++.#
#+I+I+I+L.L+I+I+I+#
#+++T+ooooooo+T+++#
#+I+I.ooooooo.I+I+#
#.++.LoooooooL.++.#
#T+I+.oookooo.+I+T#
#.+.B.oobooro.B.+.#
#T+I+.ooosooo.+I+T#
#.++.LoooooooL.++.#
#+I+I.ooooooo.I+I+#
#+++T+ooooooo+T+++#
#+I+I+I+L.L+I+I+I+#
#.++R+++.B.+++R++.#
#.I+I+I+I.I+I+I+I.#
#3..+++.T.T.+++..4#
###################
)";
  const char* floor = "11_snow";
  const char* ice = "08_ice";
  std::vector<Symbol> legend = WithFloorSigns({{'#', "02_stonewall", fieldtype::kBlock, 0, ""},
                                               {'I', ice, fieldtype::kBlock, 0, ""},
                                               {'+', "06_crate", fieldtype::kBombable, 0, ""},
                                               {'o', ice, fieldtype::kFloor, 0, ""},
                                               {'T', floor, fieldtype::kFloor, 0, kPineModel},
                                               {'L', floor, fieldtype::kFloor, 0, kLampModel},
                                               {'R', floor, fieldtype::kFloor, 0, kRockModel},
                                               {'B', floor, fieldtype::kFloor, 0, kBarrelModel},
                                               {'.', floor, fieldtype::kFloor, 0, ""}},
                                              floor);
  // The items in the middle lie on the ice of the pond.
  for (Symbol& s : legend) {
    // Picks out the items only while their numbers lie above the start points' 1 to 4. It has to
    // run before Draw, which copies the texture into the cells, and it would also put ice under an
    // item placed out on the snow.
    if (s.special >= special::kItemBomb) s.texture = ice;
  }
  TMap map = Draw(kPicture, legend);
  map.Background = floor;
  map.Snow = true;
  return map;
}

void GenerateSampleMaps(const AssetSink& sink) {
  const std::string folder = std::string(platform::kMapsFolder) + "/";
  sink.map(folder + "arena.vmp", MakeArenaMap());
  sink.map(folder + "lagune.vmp", MakeLagoonMap());
  sink.map(folder + "winter.vmp", MakeWinterMap());
}

}  // namespace assetgen
