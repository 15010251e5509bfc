#pragma once

// Whether the desktop has a program that shows a kind of file in a window of its own, as the
// shell's "open" (xdg-open) finds it: the default application of the type in the MIME lists of the
// freedesktop.org places, else a web browser for web pages. A program that runs in a terminal (a
// pager or an editor that shows a page's source) does not count.

#include <QString>
#include <QStringList>

namespace platform {

// Where the desktop keeps its lists, in order of precedence.
struct DesktopPlaces {
  QStringList configFolders;   // $XDG_CONFIG_HOME, then $XDG_CONFIG_DIRS
  QStringList dataFolders;     // $XDG_DATA_HOME, then $XDG_DATA_DIRS (each with "applications/")
  QString browser;             // $BROWSER
  QStringList programFolders;  // $PATH

  static DesktopPlaces OfThisProcess();
};

// `mimeType` ("text/html", "x-scheme-handler/https", ...).
bool HasWindowedHandler(const QString& mimeType, const DesktopPlaces& places);

}  // namespace platform
