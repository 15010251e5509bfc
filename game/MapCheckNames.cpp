// The names a map gives the asset pack: cell textures, objects and the background.
#include "game/MapCheckDetail.h"

#include "platform/Codepage.h"

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <unordered_map>

namespace mapcheck::detail {

namespace {

struct NameUse {
  std::string_view name;  // in the map's own strings
  TMapCell first;
  std::int64_t cells = 0;
};

// The names one field of the cells uses, each with its first cell and its number of cells, in
// the order of first use. Each name is looked up in the pack once, however many cells use it.
class NameUses {
 public:
  void Count(std::string_view name, TMapCell cell) {
    // Neighbouring cells mostly share their names.
    if (mLast >= mUses.size() || mUses[mLast].name != name) {
      const auto [entry, added] = mIndex.try_emplace(name, mUses.size());
      if (added) {
        mUses.push_back({name, cell, 0});
      }
      mLast = entry->second;
    }
    ++mUses[mLast].cells;
  }

  const std::vector<NameUse>& Uses() const { return mUses; }

 private:
  std::vector<NameUse> mUses;
  std::unordered_map<std::string_view, std::size_t> mIndex;
  std::size_t mLast = 0;
};

QString Quoted(std::string_view name) {
  return QLatin1Char('"') + platform::FromWindows1252(name) + QLatin1Char('"');
}

// One error a name the pack lacks, at its first cell, with the number of its cells.
void AddMissing(const NameUse& use, std::string_view code, const QString& german,
                const QString& english, FindingList& findings) {
  findings.Add(TFindingSeverity::Error, use.first, code,
               QString(german).arg(Quoted(use.name), GermanCells(use.cells)),
               QString(english).arg(Quoted(use.name), EnglishCells(use.cells)));
}

void CheckTextures(const NameUses& uses, const TAssetPack& assets, FindingList& findings) {
  for (const NameUse& use : uses.Uses()) {
    if (assets.HasTexture(use.name)) {
      continue;
    }
    if (use.name.empty()) {
      findings.Add(TFindingSeverity::Error, use.first, kNoTexture,
                   QStringLiteral("keine Textur gesetzt (%1)").arg(GermanCells(use.cells)),
                   QStringLiteral("no texture is set (%1)").arg(EnglishCells(use.cells)));
    } else {
      AddMissing(use, kMissingTexture, QStringLiteral("Textur %1 fehlt (%2)"),
                 QStringLiteral("texture %1 is missing (%2)"), findings);
    }
  }
}

void CheckObjects(const NameUses& uses, const TAssetPack& assets, FindingList& findings) {
  for (const NameUse& use : uses.Uses()) {
    if (!assets.HasModel(use.name)) {
      AddMissing(use, kMissingObject, QStringLiteral("Objekt %1 fehlt (%2)"),
                 QStringLiteral("object %1 is missing (%2)"), findings);
    }
  }
}

void CheckBackground(const TMap& map, const TAssetPack& assets, FindingList& findings) {
  if (assets.HasTexture(map.Background)) {
    return;
  }
  if (map.Background.empty()) {
    findings.Add(TFindingSeverity::Error, std::nullopt, kMissingBackground,
                 QStringLiteral("keine Hintergrundtextur gesetzt"),
                 QStringLiteral("no background texture is set"));
  } else {
    findings.Add(TFindingSeverity::Error, std::nullopt, kMissingBackground,
                 QStringLiteral("Hintergrundtextur %1 fehlt").arg(Quoted(map.Background)),
                 QStringLiteral("background texture %1 is missing").arg(Quoted(map.Background)));
  }
}

}  // namespace

void CheckAssetNames(const TMap& map, const TAssetPack& assets, FindingList& findings) {
  NameUses textures;
  NameUses objects;
  ForEachCell(map, [&](TMapCell cell, const TFieldType& field) {
    const FieldRule* rule = RuleOf(field.FieldType);
    if (rule != nullptr && rule->drawsTexture) {
      textures.Count(field.Texture, cell);
    }
    // An empty name means no object.
    if (!field.Object.empty()) {
      objects.Count(field.Object, cell);
    }
  });
  CheckTextures(textures, assets, findings);
  CheckObjects(objects, assets, findings);
  CheckBackground(map, assets, findings);
}

}  // namespace mapcheck::detail
