// The document's edits and their history.

#include "editor/document/MapDocument.h"

#include "editor/document/EditTools.h"
#include "editor/document/RecentMaps.h"
#include "game/FusewickMapOps.h"
#include "platform/Exceptions.h"
#include "platform/Files.h"
#include "platform/PathNames.h"
#include "render/FusewickFX.h"
#include "render/Weather.h"

#include <QSettings>
#include <QTimer>
#include <QUndoStack>

#include <utility>

namespace {

TMapChange ChangeOf(const TMapDelta& step) {
  return TMapChange{step.CellCount() > 0, step.SizeChanged(), step.PropertiesChanged()};
}

}  // namespace

TMapDocument::TMapDocument(TMap& map, QString& fileName, Places places, QObject* parent)
    : QObject(parent),
      mMap(map),
      mFileName(fileName),
      mPlaces(std::move(places)),
      mHistory(new QUndoStack(this)),
      mAutoSaveTimer(new QTimer(this)) {
  mUserSettings =
      mPlaces.UserSettingsFile.isEmpty()
          ? std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope,
                                        QStringLiteral("Vortblast3D"), QStringLiteral("VortEdit"))
          : std::make_unique<QSettings>(mPlaces.UserSettingsFile, QSettings::IniFormat);
  mRecentMaps = recentmaps::Read(*mUserSettings);
  connect(mHistory, &QUndoStack::cleanChanged, this,
          [this](bool clean) { emit ModifiedChanged(!clean); });
  connect(mHistory, &QUndoStack::canUndoChanged, this, &TMapDocument::CanUndoChanged);
  connect(mHistory, &QUndoStack::canRedoChanged, this, &TMapDocument::CanRedoChanged);
  connect(mHistory, &QUndoStack::indexChanged, this, &TMapDocument::HistoryChanged);
  connect(mAutoSaveTimer, &QTimer::timeout, this, &TMapDocument::AutoSave);
  // A save killed at the wrong moment leaves its new file beside the maps; the editor's start
  // clears what no running process still needs.
  platform::RemoveLeftOverSaves(platform::PathBytes(mPlaces.MapsFolder));
}

TMapDocument::~TMapDocument() {
  // The history empties itself when it goes, by which time this is no longer a document.
  mHistory->disconnect();
}

void TMapDocument::FillBorder(const std::string& texture, std::uint8_t fieldType) {
  Edit({"Rand füllen", "Fill border"},
       [&](TMapEdit& edit) { ::FillBorder(edit.WholeMap(), texture, fieldType); });
}

void TMapDocument::FillPlayfield(const std::string& texture, std::int32_t fieldType) {
  Edit({"Spielfeld füllen", "Fill playfield"},
       [&](TMapEdit& edit) { ::FillPlayfield(edit.WholeMap(), texture, fieldType); });
}

void TMapDocument::SetMapSize(std::int32_t n) {
  Edit({"Kartengröße", "Map size"},
       [&](TMapEdit& edit) { edittools::ResizeMap(edit.WholeMap(), n); });
}

void TMapDocument::SetBackground(const std::string& texture) {
  Edit({"Hintergrund", "Background"},
       [&](TMapEdit& edit) { edit.Settings().Background = texture; });
}

void TMapDocument::SetEffect(TMapEffect effect, bool on) {
  // The effect boxes' captions.
  const platform::TText names[] = {
      {"Wasser", "Water"}, {"Schnee", "Snow"}, {"Regen", "Rain"}, {"Unterwasser", "Underwater"}};
  Edit(names[static_cast<int>(effect)], [&](TMapEdit& edit) {
    TMap& settings = edit.Settings();
    switch (effect) {
      case TMapEffect::WaterPlane:
        settings.WaterPlane = on;
        break;
      case TMapEffect::Snow:
        settings.Snow = on;
        break;
      case TMapEffect::Rain:
        settings.Rain = on;
        break;
      case TMapEffect::UnderWater:
        settings.UnderWater = on;
        break;
    }
  });
}

void TMapDocument::SetAuthor(const std::string& author) {
  Edit(
      {"Autor", "Author"}, [&](TMapEdit& edit) { edit.Settings().Author = author; },
      TMergeKind::AuthorText);
}

void TMapDocument::New(const std::string& texture) {
  Edit({"Neue Karte", "New map"},
       [&](TMapEdit& edit) { edittools::ClearMap(edit.WholeMap(), texture); });
  SetFileName(QString());
  // The new map starts unmodified; its step stays in the history, so the old cells can come back.
  RemoveRecoveryFile();
  mHistory->setClean();
}

void TMapDocument::ReplaceMap(TMap map) {
  Edit({"Karte erzeugen", "Generate map"}, [&](TMapEdit& edit) {
    TMap& whole = edit.WholeMap();
    map.Mirror = whole.Mirror;
    map.WaterPhase = whole.WaterPhase;
    map.CausticFrame = whole.CausticFrame;
    whole = std::move(map);
  });
  SetFileName(QString());
  // The map the recovery file kept was given up for this one.
  RemoveRecoveryFile();
}

void TMapDocument::StartWith(TMap map) {
  const TMapProperties before = TMapProperties::Of(mMap);
  mMap = std::move(map);
  Follow(TMapChange{true, true, true}, before, TMapProperties::Of(mMap));
}

void TMapDocument::SetMirror(bool mirror) { mMap.Mirror = mirror; }

void TMapDocument::Edit(const std::function<void(TMapEdit&)>& change, TMergeKind merge,
                        std::uint64_t mergeKey) {
  Edit(TMapChangeCommand::kUnnamedStep, change, merge, mergeKey);
}

void TMapDocument::Edit(const platform::TText& name, const std::function<void(TMapEdit&)>& change,
                        TMergeKind merge, std::uint64_t mergeKey) {
  TMapEdit edit(mMap);
  // What a change did before raising is a step too, so that it can be taken back like any other.
  try {
    change(edit);
  } catch (...) {
    Commit(edit, merge, mergeKey, name);
    throw;
  }
  Commit(edit, merge, mergeKey, name);
}

std::vector<TCellPreview> TMapDocument::Trial(const std::function<void(TMapEdit&)>& change) const {
  TMapEdit trial(mMap, TMapEdit::TTrial{});
  try {
    change(trial);
  } catch (const platform::Exception&) {
    return {};
  }
  return trial.TrialChanges();
}

void TMapDocument::Commit(const TMapEdit& edit, TMergeKind merge, std::uint64_t mergeKey,
                          const platform::TText& name) {
  TMapDelta step = edit.Delta();
  if (step.Empty()) {
    return;
  }
  // Taken before the push, which may merge the step away.
  const TMapChange change = ChangeOf(step);
  const TMapProperties from = step.PropertiesAfter(TMapDelta::Direction::Undo);
  const TMapProperties to = step.PropertiesAfter(TMapDelta::Direction::Redo);
  mHistory->push(new TMapChangeCommand(
      mMap, std::move(step),
      [this](const TMapDelta& applied, TMapDelta::Direction) {
        Follow(ChangeOf(applied), applied.PropertiesAfter(TMapDelta::Direction::Undo),
               applied.PropertiesAfter(TMapDelta::Direction::Redo));
      },
      merge, merge == TMergeKind::None ? 0 : mergeKey, name));
  Follow(change, from, to);
}

void TMapDocument::Follow(const TMapChange& change, const TMapProperties& from,
                          const TMapProperties& to) {
  ++mVersion;
  if (change.Properties) {
    FollowWeather(from, to);
  }
  emit MapChanged(change);
}

void TMapDocument::FollowWeather(const TMapProperties& from, const TMapProperties& to) {
  // Snow and rain share the one particle system: each switch that flipped sets it up for its own
  // kind, snow first, so the kind shown is that of the switch changed last.
  const struct {
    bool flipped;
    std::uint16_t kind;
  } switches[] = {{from.Snow != to.Snow, particlekind::kSnow},
                  {from.Rain != to.Rain, particlekind::kRain}};
  for (const auto& weatherSwitch : switches) {
    if (weatherSwitch.flipped) {
      if (!ParticleSystem) {
        ParticleSystem = std::make_unique<TParticleSystem>();
      }
      SetUpWeather(*ParticleSystem, weatherSwitch.kind);
    }
  }
}

TMapDocument::THistoryMark TMapDocument::Mark() const { return {mHistory->index(), mHistoryMoves}; }

void TMapDocument::TakeBack(const THistoryMark& mark) {
  if (mark.Moves != mHistoryMoves || mHistory->index() <= mark.Index) {
    return;
  }
  while (mHistory->index() > mark.Index) {
    mHistory->undo();
  }
  // A step that is obsolete from the start is never kept, but its push drops every step above
  // the index first.
  auto* nothing = new QUndoCommand;
  nothing->setObsolete(true);
  mHistory->push(nothing);
  emit CanRedoChanged(CanRedo());
}

void TMapDocument::Undo() {
  ++mHistoryMoves;
  mHistory->undo();
}

void TMapDocument::Redo() {
  ++mHistoryMoves;
  mHistory->redo();
}

bool TMapDocument::CanUndo() const { return mHistory->canUndo(); }

bool TMapDocument::CanRedo() const { return mHistory->canRedo(); }

int TMapDocument::StepCount() const { return mHistory->count(); }

int TMapDocument::StepsDone() const { return mHistory->index(); }

platform::TText TMapDocument::StepName(int step) const {
  const auto* command = dynamic_cast<const TMapChangeCommand*>(mHistory->command(step));
  return command != nullptr ? command->Name() : TMapChangeCommand::kUnnamedStep;
}

void TMapDocument::GoToStep(int done) {
  ++mHistoryMoves;
  mHistory->setIndex(done);
}

bool TMapDocument::Modified() const { return !mHistory->isClean(); }
