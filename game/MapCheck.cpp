// The map check's frame: the game's rules per field type, the finding list, the asset pack.
#include "game/MapCheck.h"

#include "game/FairnessDetail.h"
#include "game/MapCheckDetail.h"
#include "game/WalkGrid.h"
#include "models3ds/FusewickLoad3DS.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace mapcheck::detail {

namespace {

// Indexed by field type code.
constexpr FieldRule kFieldRules[] = {
    // walkable, needsBomb, edge, holdsSpecials, drawsTexture
    {true, false, EdgeRule::Open, true, true},            // floor
    {false, false, EdgeRule::Closed, false, true},        // block
    {true, true, EdgeRule::OpensWhenBombed, true, true},  // bombable block
    {false, false, EdgeRule::Open, true, true},           // water
    {false, false, EdgeRule::Closed, true, false},        // empty
};

}  // namespace

// Null for a code past the table, here 5 and up, so callers must test the result before using it.
const FieldRule* RuleOf(std::uint8_t fieldType) {
  return fieldType < std::size(kFieldRules) ? &kFieldRules[fieldType] : nullptr;
}

QString EnglishCells(std::int64_t count) {
  return count == 1 ? QStringLiteral("1 cell") : QStringLiteral("%1 cells").arg(count);
}

QString GermanCells(std::int64_t count) {
  return count == 1 ? QStringLiteral("1 Zelle") : QStringLiteral("%1 Zellen").arg(count);
}

void FindingList::Add(TFindingSeverity severity, std::optional<TMapCell> cell,
                      std::string_view code, QString german, QString english,
                      std::optional<qint64> number) {
  // Only findings with a cell can be held back; those about the whole map are always kept.
  if (cell && !Shows(code)) {
    return;
  }
  // The number fills the %1 of both texts, so both need the placeholder when one is given.
  if (number) {
    german = german.arg(*number);
    english = english.arg(*number);
  }
  mFindings.push_back({severity, cell, code, std::move(german), std::move(english)});
}

// Hands the findings over and empties the list and its counts, so a later round starts from
// nothing.
std::vector<TMapFinding> FindingList::Take() {
  std::map<std::string_view, std::size_t> lastShown;
  for (std::size_t i = 0; i < mFindings.size(); ++i) {
    if (mFindings[i].Cell) {
      // Overwritten on each pass, so the last index of each code remains; the summing-up line goes
      // right after that finding.
      lastShown[mFindings[i].Code] = i;
    }
  }
  std::vector<TMapFinding> out;
  // Room for one summing-up line per code as well, so `out` does not reallocate while `shown`
  // refers into it.
  out.reserve(mFindings.size() + lastShown.size());
  for (std::size_t i = 0; i < mFindings.size(); ++i) {
    out.push_back(std::move(mFindings[i]));
    const TMapFinding& shown = out.back();
    // With the limit of 20, 23 cells of one code leave 3 for the summing-up line, and 21 leave 1,
    // which has its own wording. At 20 or fewer nothing is added.
    const int hidden = mCellFindings[shown.Code] - kMaxCellFindingsPerCode;
    if (shown.Cell && lastShown[shown.Code] == i && hidden > 0) {
      out.push_back({shown.Severity, std::nullopt, shown.Code,
                     hidden == 1 ? QStringLiteral("und 1 weitere Zelle dieser Art")
                                 : QStringLiteral("und %1 weitere Zellen dieser Art").arg(hidden),
                     hidden == 1 ? QStringLiteral("and 1 more cell like this")
                                 : QStringLiteral("and %1 more cells like this").arg(hidden)});
    }
  }
  // Must be stable: it keeps the order of the rules within errors and warnings, and a summing-up
  // line, which has the same severity, stays right behind its last cell.
  std::stable_sort(out.begin(), out.end(), [](const TMapFinding& a, const TMapFinding& b) {
    return a.Severity == TFindingSeverity::Error && b.Severity != TFindingSeverity::Error;
  });
  mFindings.clear();
  mCellFindings.clear();
  return out;
}

}  // namespace mapcheck::detail

bool mapcheck::HoldsItem(std::uint8_t fieldType) {
  const detail::FieldRule* rule = detail::RuleOf(fieldType);
  // Both flags are needed: water and empty fields hold specials but cannot be walked on. An
  // unknown type gives false.
  return rule != nullptr && rule->walkable && rule->holdsSpecials;
}

// The index is built from the member, as the parameter has been moved from by then. This relies on
// mNames being declared before mTextures.
TAssetPack::TAssetPack(TAssetNames names) : mNames(std::move(names)), mTextures(mNames.Textures) {}

bool TAssetPack::HasTexture(std::string_view name) const {
  return mTextures.Resolve(name).has_value();
}

bool TAssetPack::HasModel(std::string_view name) const {
  return FindModelName(mNames.Models, name) >= 0;
}

namespace {

// True for an empty text too. Only blanks and tabs count as blank.
bool IsBlank(std::string_view text) {
  return text.find_first_not_of(" \t") == std::string_view::npos;
}

}  // namespace

// The order of the calls is the order of the findings within each severity. One grid serves both
// the start points and the fairness measure.
std::vector<TMapFinding> CheckMap(const TMap& map, const TAssetPack& assets, TSymmetry symmetry) {
  using namespace mapcheck::detail;
  const WalkGrid grid(map);
  FindingList findings;
  CheckStartPoints(map, grid, findings);
  CheckCells(map, findings);
  CheckAssetNames(map, assets, findings);
  if (IsBlank(map.Author)) {
    findings.Add(TFindingSeverity::Warning, std::nullopt, mapcheck::kEmptyAuthor,
                 QStringLiteral("die Karte nennt keinen Autor"),
                 QStringLiteral("the map names no author"));
  }
  fairness::detail::MeasureFairness(map, grid, {.Symmetry = symmetry}, findings);
  return findings.Take();
}
