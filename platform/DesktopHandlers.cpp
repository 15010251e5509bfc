#include "platform/DesktopHandlers.h"

#include "platform/Files.h"
#include "platform/PathNames.h"
#include "platform/Profile.h"

#include <QDir>
#include <QFileInfo>
#include <QProcessEnvironment>

#include <string>

namespace platform {
namespace {

QStringList Folders(const QProcessEnvironment& environment, const char* variable,
                    const QString& fallback) {
  const QString value = environment.value(QString::fromLatin1(variable));
  return (value.isEmpty() ? fallback : value).split(QLatin1Char(':'), Qt::SkipEmptyParts);
}

// Lists and desktop entries are small; a bigger file is no list of the desktop's.
constexpr std::size_t kMaxListBytes = 4 << 20;

// The value of `key` in `section` of a desktop file or list; empty when there is none.
QString ValueIn(const QString& file, const QString& section, const QString& key) {
  std::string bytes;
  if (TryReadFile(PathBytes(file), bytes, kMaxListBytes) != 0) {
    return QString();
  }
  const std::optional<std::string> value =
      FindProfileValue(bytes, section.toStdString(), key.toStdString());
  return value ? QString::fromUtf8(*value).trimmed() : QString();
}

// The desktop entries a list names for the type, in its order ("a.desktop;b.desktop;").
QStringList Listed(const QString& listFile, const QString& group, const QString& mimeType) {
  return ValueIn(listFile, group, mimeType).split(QLatin1Char(';'), Qt::SkipEmptyParts);
}

// The file of a desktop entry, in the first data folder that has it; empty when none has.
QString EntryFile(const QString& entry, const DesktopPlaces& places) {
  for (const QString& folder : places.dataFolders) {
    QString file = folder + QStringLiteral("/applications/") + entry;
    if (QFileInfo(file).isFile()) {
      return file;
    }
  }
  return QString();
}

// An entry that exists and opens a window: not marked to run in a terminal.
bool OpensAWindow(const QString& entry, const DesktopPlaces& places) {
  const QString file = EntryFile(entry, places);
  if (file.isEmpty()) {
    return false;
  }
  return ValueIn(file, QStringLiteral("Desktop Entry"), QStringLiteral("Terminal")).toLower() !=
         QStringLiteral("true");
}

// The entry the desktop takes for the type: the first default of the lists that exists, else the
// first application that the installed entries announce for it.
QString DefaultEntry(const QString& mimeType, const DesktopPlaces& places) {
  QStringList lists;
  for (const QString& folder : places.configFolders) {
    lists << folder + QStringLiteral("/mimeapps.list");
  }
  for (const QString& folder : places.dataFolders) {
    lists << folder + QStringLiteral("/applications/mimeapps.list")
          << folder + QStringLiteral("/applications/defaults.list");
  }
  for (const QString& list : lists) {
    for (const QString& group :
         {QStringLiteral("Default Applications"), QStringLiteral("Added Associations")}) {
      for (const QString& entry : Listed(list, group, mimeType)) {
        if (!EntryFile(entry, places).isEmpty()) {
          return entry;
        }
      }
    }
  }
  for (const QString& folder : places.dataFolders) {
    for (const QString& entry : Listed(folder + QStringLiteral("/applications/mimeinfo.cache"),
                                       QStringLiteral("MIME Cache"), mimeType)) {
      if (!EntryFile(entry, places).isEmpty()) {
        return entry;
      }
    }
  }
  return QString();
}

bool IsWebPage(const QString& mimeType) {
  return mimeType == QStringLiteral("text/html") ||
         mimeType == QStringLiteral("x-scheme-handler/http") ||
         mimeType == QStringLiteral("x-scheme-handler/https");
}

// Without a default, xdg-open tries $BROWSER and then the system's graphical browser.
bool HasBrowser(const DesktopPlaces& places) {
  if (!places.browser.isEmpty()) {
    return true;
  }
  for (const QString& folder : places.programFolders) {
    if (QFileInfo(folder + QStringLiteral("/x-www-browser")).isExecutable()) {
      return true;
    }
  }
  return false;
}

}  // namespace

DesktopPlaces DesktopPlaces::OfThisProcess() {
  const QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  const QString home = QDir::homePath();
  DesktopPlaces places;
  places.configFolders =
      Folders(environment, "XDG_CONFIG_HOME", home + QStringLiteral("/.config")) +
      Folders(environment, "XDG_CONFIG_DIRS", QStringLiteral("/etc/xdg"));
  places.dataFolders =
      Folders(environment, "XDG_DATA_HOME", home + QStringLiteral("/.local/share")) +
      Folders(environment, "XDG_DATA_DIRS", QStringLiteral("/usr/local/share:/usr/share"));
  places.browser = environment.value(QStringLiteral("BROWSER"));
  places.programFolders = Folders(environment, "PATH", QString());
  return places;
}

bool HasWindowedHandler(const QString& mimeType, const DesktopPlaces& places) {
  const QString entry = DefaultEntry(mimeType, places);
  if (!entry.isEmpty()) {
    return OpensAWindow(entry, places);
  }
  return IsWebPage(mimeType) && HasBrowser(places);
}

}  // namespace platform
