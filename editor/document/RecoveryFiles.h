#pragma once

// Where autosaved states of a map are kept and which one to offer at start. A map with a file
// keeps its recovery file beside it ("arena.vmp" -> "arena.vmp.recovery"); a map that was never
// saved keeps it in the maps folder as "untitled.recovery". The user's file is never written.

#include <QString>
#include <QStringList>

namespace recovery {

QString RecoveryFileFor(const QString& mapFile, const QString& mapsFolder);

// The map a recovery file belongs to; empty for the map that has no file.
QString MapFileOf(const QString& recoveryFile);

// True for an existing recovery file that is newer than its map, or whose map is gone or never
// had a file.
bool WorthOffering(const QString& recoveryFile);

// The newest recovery file worth offering: found in `mapsFolder` or beside one of `knownMaps`,
// and newer than its map (or its map is gone or never had a file). Empty when there is none.
QString FindNewestRecovery(const QString& mapsFolder, const QStringList& knownMaps);

}  // namespace recovery
