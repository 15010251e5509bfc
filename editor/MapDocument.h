#pragma once

// The map being edited as a document, without any window: every edit as an undoable step, the
// file name and the modified state, Open/Save/New, the autosave to a recovery file and the
// restore from one, and the recent maps. The window turns events into calls of the document and
// follows its signals; questions and dialogs stay with the window.

#include "editor/MapEdit.h"
#include "editor/MapHistory.h"
#include "game/FusewickGlobal.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <memory>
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

// The bytes of a file name as the map file functions take it.
std::string MapPathBytes(const QString& fileName);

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

  // --- Edits. Each is one undo step that holds exactly what it changed; an edit that changes
  // nothing adds no step. Cells outside the map raise ERangeError before anything changes; an
  // error raised midway leaves what was done as a step and goes on to the caller. ---

  // A new stroke: the cells painted with one stroke (one press of the button) are one step.
  std::uint64_t BeginStroke();
  void PaintCell(std::int32_t x, std::int32_t z, const std::string& texture, std::uint8_t fieldType,
                 std::uint64_t stroke);
  void PlaceObject(std::int32_t x, std::int32_t z, const std::string& object);
  void DeleteObject(std::int32_t x, std::int32_t z);
  void PlaceStartPoint(std::int32_t x, std::int32_t z, std::uint8_t player);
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
  // Runs `change` as one step: it reaches the map through the edit, which records what it
  // changes. Steps of the same merge kind and key in a row join into one, as a stroke's cells do.
  void Edit(const std::function<void(TMapEdit&)>& change, TMergeKind merge = TMergeKind::None,
            std::uint64_t mergeKey = 0);

  // --- History. Undo and redo bring the map back; views are not part of it. ---
  void Undo();
  void Redo();
  bool CanUndo() const;
  bool CanRedo() const;
  int StepCount() const;
  // True while the map differs from the file it was last opened from or saved to.
  bool Modified() const;

  // --- Files. Errors of reading and writing reach the caller and leave the document as it was. ---
  // The file Save writes without asking; empty while the map has none.
  const QString& FileName() const { return mFileName; }
  // Reads the map and starts a fresh history with it.
  void Open(const QString& fileName);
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

  // --- Recent maps: the last maps opened or saved under a new name, newest first. ---
  const QStringList& RecentMaps() const { return mRecentMaps; }
  // Drops a map that no longer exists from the list; true when it did.
  bool ForgetRecentMapIfGone(const QString& fileName);

 signals:
  // After every edit, undo, redo, open and restore that changed the map.
  void MapChanged(TMapChange change);
  // After a map was read from its file.
  void MapOpened(const QString& fileName);
  void ModifiedChanged(bool modified);
  void FileNameChanged(const QString& fileName);
  void CanUndoChanged(bool canUndo);
  void CanRedoChanged(bool canRedo);
  void RecentMapsChanged(const QStringList& recentMaps);
  void AutoSaveFailed(const QString& recoveryFile, const QString& reason);

 private:
  void Commit(const TMapEdit& edit, TMergeKind merge, std::uint64_t mergeKey);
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
  std::uint64_t mVersion = 0;  // counts every change of the map, undo and redo included
  std::uint64_t mAutoSavedVersion = 0;
  QString mRecoveryFile;  // the recovery file this session wrote or restored
  bool mAutoSaveFailureAnnounced = false;
};
