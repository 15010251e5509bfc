#pragma once

// The map being edited as a document, without any window: every edit as an undoable step, the
// file name and the modified state, Open/Save/New, the autosave to a recovery file and the
// restore from one, and the recent maps. The window turns events into calls of the document and
// follows its signals; questions and dialogs stay with the window.

#include "editor/document/CellClipboard.h"
#include "editor/document/CellUse.h"
#include "editor/document/MapEdit.h"
#include "editor/document/MapHistory.h"
#include "editor/document/MapTools.h"
#include "game/FusewickGlobal.h"
#include "game/FusewickMapFile.h"
#include "game/Scatter.h"
#include "game/Symmetry.h"
#include "platform/Language.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

class QSettings;
class QTimer;
class QUndoStack;

// What a change of the map touched, so that a view updates only what it shows.
struct TMapChange {
  bool Cells = false;
  bool Size = false;
  bool Properties = false;  // effects, background, author
};

enum class TMapEffect { WaterPlane, Snow, Rain, UnderWater };

class TMapDocument : public QObject {
  Q_OBJECT

 public:
  struct Places {
    QString MapsFolder;        // the program's maps; an unsaved map's recovery file lies here
    QString UserSettingsFile;  // the editor's own settings (recent maps); empty: the user's usual
                               // place
  };

  // Edits `map` and keeps its file name in `fileName`. The program hands over the globals that
  // the renderer and the rest of the editor read; tests hand over their own. Removes what killed
  // saves left in the maps folder (platform::RemoveLeftOverSaves).
  TMapDocument(TMap& map, QString& fileName, Places places, QObject* parent = nullptr);
  ~TMapDocument() override;
  TMapDocument(const TMapDocument&) = delete;
  TMapDocument& operator=(const TMapDocument&) = delete;

  // The map as it stands. The renderer reads the same map through the global names the program
  // hands over; the window reads it here.
  const TMap& Map() const { return mMap; }
  // Cells per side.
  std::int32_t MapSize() const { return static_cast<std::int32_t>(mMap.Fields.size()); }

  // --- Edits. Each is one undo step that holds exactly what it changed; an edit that changes
  // nothing adds no step. A cell pointed at outside the map raises ERangeError before anything
  // changes (the parts of brushes, rectangles and pastes beside the map are left out); an error
  // raised midway leaves what was done as a step and goes on to the caller. ---

  // The tools' edits: each runs its rule of editor/document/MapTools.h, repeated on the cells
  // `symmetry` pairs with each cell it writes. A new stroke: what one press of the button paints
  // (PaintLine with its stroke) is one step.
  std::uint64_t BeginStroke();
  void PaintLine(TSymmetry symmetry, TCellPos from, TCellPos to, std::int32_t brushSize,
                 const maptools::TPaint& paint, std::uint64_t stroke);
  void PaintRectangle(TSymmetry symmetry, TCellRect area, const maptools::TPaint& paint);
  void BucketFill(TSymmetry symmetry, TCellPos at, const maptools::TPaint& paint);
  void Paste(TSymmetry symmetry, const TCellClipboard& clipboard, TCellPos pointer);
  // Empties the cells of a cut.
  void ClearCells(TSymmetry symmetry, const TCellSelection& cells);
  void DeleteObjects(TSymmetry symmetry, const TCellSelection& cells);
  // The same for a rectangle given by its corners ({left, top, right, bottom}).
  void ClearCells(TSymmetry symmetry, TCellRect area) {
    ClearCells(symmetry, TCellSelection(area));
  }
  void DeleteObjects(TSymmetry symmetry, TCellRect area) {
    DeleteObjects(symmetry, TCellSelection(area));
  }
  void PutCell(TSymmetry symmetry, TCellPos at, const TFieldType& cell);
  void PlaceObject(TSymmetry symmetry, TCellPos at, const std::string& object);
  // Each player keeps one start point.
  void PlaceStartPoint(TSymmetry symmetry, TCellPos at, std::uint8_t player);
  // Every cell that uses `choice` gets `replacement` (editor/document/CellUse.h): the whole map
  // at once, so no symmetry.
  void ReplaceEverywhere(const celluse::TChoice& choice, const celluse::TChoice& replacement);
  // Items on the line's cells that can hold one; what one press puts down is one step, as a paint
  // stroke.
  void PaintItems(TSymmetry symmetry, TCellPos from, TCellPos to, std::uint8_t item,
                  std::uint64_t stroke);
  void RemoveItems(TSymmetry symmetry, const TCellSelection& cells);
  void RemoveItems(TSymmetry symmetry, TCellRect area) {
    RemoveItems(symmetry, TCellSelection(area));
  }
  // Bombable blocks with items by the rule of game/Scatter.h, planned on the map as it stands;
  // returns the plan it wrote. std::invalid_argument for settings the rule refuses, before
  // anything changes.
  TScatterPlan Scatter(const TScatterSettings& settings);
  // The same; but while the last scatter is still the map's latest change it is taken back first,
  // so that trying seed after seed leaves one step with the last result.
  TScatterPlan ScatterAgain(const TScatterSettings& settings);

  // The map page's and the pop-up menus' edits.
  void FillBorder(const std::string& texture, std::uint8_t fieldType);
  void FillPlayfield(const std::string& texture, std::int32_t fieldType);
  // Resizes to n by n; new cells take the texture of cell [1][1]. ERangeError for n < 0.
  void SetMapSize(std::int32_t n);
  void SetBackground(const std::string& texture);
  // Snow and rain set the weather up again for their own kind, whether switched on or off.
  void SetEffect(TMapEffect effect, bool on);
  // Changes of the author in a row are one step.
  void SetAuthor(const std::string& author);
  // Starts the map over in its size with `texture`: border blocks, floor inside, no objects and
  // no start points. The file name goes; the new map counts as unmodified, but its step can be
  // undone.
  void New(const std::string& texture);
  // Puts `map` (a generated arena, ...) in the place of the whole map. The file name goes, as with
  // New, but the map counts as modified: it is in no file yet. The mirror and the animation stay
  // the view's.
  void ReplaceMap(TMap map);
  // The map the editor starts with, before there is anything to undo: no step.
  void StartWith(TMap map);
  // The mirrored copy drawn under the map is a way of looking at it, not part of it: no step.
  void SetMirror(bool mirror);
  // Runs `change` as one step: it reaches the map through the edit, which records what it
  // changes. Steps of the same merge kind and key in a row join into one, as a stroke's cells do.
  // The operations above are made of it; a new rule of a tool joins them as one more.
  void Edit(const std::function<void(TMapEdit&)>& change, TMergeKind merge = TMergeKind::None,
            std::uint64_t mergeKey = 0);
  // The same as a step the history calls `name` ("Pinsel", "Füllen", ...); an edit without a name
  // is a "Änderung".
  void Edit(const platform::TText& name, const std::function<void(TMapEdit&)>& change,
            TMergeKind merge = TMergeKind::None, std::uint64_t mergeKey = 0);
  // What `change` would do, worked out on a trial edit (MapEdit.h) while the map stays as it is:
  // a tool's preview runs the very rule its click runs. A change that raises (a cell beside the
  // map) would do nothing.
  std::vector<TCellPreview> Trial(const std::function<void(TMapEdit&)>& change) const;
  // Counts every change of the map, undo and redo included, so that what is worked out from the
  // map knows when to work it out again.
  std::uint64_t Version() const { return mVersion; }

  // --- History. Undo and redo bring the map back; views are not part of it. ---
  // A place in the history to come back to.
  struct THistoryMark {
    int Index = 0;
    std::uint64_t Moves = 0;
  };
  THistoryMark Mark() const;
  // Takes back the steps made since `mark`, which redo then cannot bring back either (what a
  // double click's clicks did); nothing when the history moved otherwise since (an undo, a redo,
  // another map).
  void TakeBack(const THistoryMark& mark);
  void Undo();
  void Redo();
  bool CanUndo() const;
  bool CanRedo() const;
  int StepCount() const;
  // True while the map differs from the file it was last opened from or saved to.
  bool Modified() const;
  // How many steps are done now (0: all undone, StepCount(): none undone); a later step can be
  // redone.
  int StepsDone() const;
  // What the history calls step `step` (0 to StepCount() - 1).
  platform::TText StepName(int step) const;
  // Undoes or redoes steps until `done` of them are done, each as Undo and Redo do it.
  void GoToStep(int done);

  // --- Files. Errors of reading and writing reach the caller and leave the document as it was. ---
  // The file Save writes without asking; empty while the map has none.
  const QString& FileName() const { return mFileName; }
  // Reads the map and starts a fresh history with it.
  void Open(const QString& fileName);
  // How many cells the file opened last held in full, of how many the map has.
  const TMapFileCells& OpenedCells() const { return mOpenedCells; }
  // Writes to FileName().
  void Save();
  // Writes to `fileName` and counts the map as saved; the file name stays as it is.
  void SaveTo(const QString& fileName);
  // Writes to `fileName`, which becomes the map's file.
  void SaveAs(const QString& fileName);

  // --- Autosave and recovery. While modified the map is written now and then to a recovery file
  // beside its file (or in the maps folder for a map without one); the user's file never. ---
  void SetAutoSaveInterval(int milliseconds);  // 0: no autosave
  // One autosave; a failure is announced once until an autosave succeeds again.
  void AutoSave();
  // After a clean exit the recovery file has served its purpose.
  void RemoveRecoveryFile();
  // The recovery file to offer at start: for a map named on the command line only its own, else
  // the newest one worth offering. Empty when there is none.
  QString RecoveryToOffer(const QString& startMapFile) const;
  // Opens the map the recovery file belongs to and restores the recovery as one step, so that
  // undo shows the saved map.
  void Restore(const QString& recoveryFile);
  // A declined recovery is deleted, or it would be offered at every start.
  static void DiscardRecovery(const QString& recoveryFile);

  // The user's own settings file, which holds the recent maps; the window keeps its preferences
  // there too.
  QSettings& UserSettings() const { return *mUserSettings; }

  // --- Recent maps: the last maps opened or saved under a new name, newest first. ---
  const QStringList& RecentMaps() const { return mRecentMaps; }
  // Drops a map that no longer exists from the list; true when it did.
  bool ForgetRecentMapIfGone(const QString& fileName);

 signals:
  // After every edit, undo, redo, open and restore that changed the map.
  void MapChanged(TMapChange change);
  // After a map was read from its file.
  void MapOpened(const QString& fileName);
  // After the map was written to `fileName` by Save, SaveTo or SaveAs (not by an autosave).
  void MapSaved(const QString& fileName);
  void ModifiedChanged(bool modified);
  void FileNameChanged(const QString& fileName);
  void CanUndoChanged(bool canUndo);
  void CanRedoChanged(bool canRedo);
  // A step was added, undone or redone, or the history began anew.
  void HistoryChanged();
  void RecentMapsChanged(const QStringList& recentMaps);
  void AutoSaveFailed(const QString& recoveryFile, const QString& reason);

 private:
  void Commit(const TMapEdit& edit, TMergeKind merge, std::uint64_t mergeKey,
              const platform::TText& name);
  // Brings what depends on the map (the weather, the views) in line after it changed; `from` and
  // `to` are its settings before and after.
  void Follow(const TMapChange& change, const TMapProperties& from, const TMapProperties& to);
  void FollowWeather(const TMapProperties& from, const TMapProperties& to);
  void SetFileName(const QString& fileName);
  void MarkSaved();
  void RememberRecentMap(const QString& fileName);
  void SetRecentMaps(const QStringList& recentMaps);

  TMap& mMap;
  QString& mFileName;
  Places mPlaces;
  QUndoStack* mHistory = nullptr;  // a child: goes with the document
  QTimer* mAutoSaveTimer = nullptr;
  std::unique_ptr<QSettings> mUserSettings;
  QStringList mRecentMaps;

  std::uint64_t mStrokeSerial = 0;
  std::uint64_t mVersion = 0;       // counts every change of the map, undo and redo included
  std::uint64_t mHistoryMoves = 0;  // counts undo, redo and fresh histories
  std::uint64_t mAutoSavedVersion = 0;
  std::optional<std::uint64_t> mScatterVersion;  // mVersion right after the last scatter's step
  QString mRecoveryFile;                         // the recovery file this session wrote or restored
  TMapFileCells mOpenedCells;
  bool mAutoSaveFailureAnnounced = false;
};
