#pragma once

// The "recent maps" list of the user's own settings (not the game's INI): newest first, each
// file once, at most eight.

#include <QString>
#include <QStringList>

class QSettings;

namespace recentmaps {

inline constexpr qsizetype kMaxRecentMaps = 8;

// `file` as its absolute, clean path, so one file is one entry however it was named.
QString NormalisedPath(const QString& file);

// The list with `file` first, any earlier entry of it removed, cut to the maximum length.
QStringList WithFileAdded(const QStringList& list, const QString& file);

QStringList Read(const QSettings& settings);
void Write(QSettings& settings, const QStringList& list);

}  // namespace recentmaps
