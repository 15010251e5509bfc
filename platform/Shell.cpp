#include "platform/Shell.h"

#include "platform/DesktopHandlers.h"
#include "platform/ReplaceableHandler.h"

#include <QDir>
#include <QMimeDatabase>
#include <QProcess>

namespace platform {
namespace {

TReplaceableHandler<ShellOpenHandler> gShellOpenHandler;

// The type the desktop looks the target's program up by.
QString TypeOf(const QUrl& url) {
  if (url.isLocalFile()) {
    return QMimeDatabase().mimeTypeForFile(url.toLocalFile(), QMimeDatabase::MatchExtension).name();
  }
  return QStringLiteral("x-scheme-handler/") + url.scheme();
}

bool DefaultOpen(const QUrl& url) {
  // Without a program that shows the target in a window, xdg-open would show nothing, or a
  // terminal program would show a page's source: the caller shows it otherwise.
  if (!HasWindowedHandler(TypeOf(url), DesktopPlaces::OfThisProcess())) {
    return false;
  }
  return QProcess::startDetached(QStringLiteral("xdg-open"), {url.toString(QUrl::FullyEncoded)});
}

bool HasScheme(const QString& target) {
  // A drive-less file name never has "scheme:" with two or more letters before the colon.
  const qsizetype colon = target.indexOf(u':');
  // Covers a missing colon (-1) and a single letter before it: "C:\a.txt" has its colon at 1 and
  // is a file name.
  if (colon < 2) {
    return false;
  }
  for (qsizetype i = 0; i < colon; ++i) {
    const QChar c = target.at(i);
    if (!(c.isLetterOrNumber() || c == u'+' || c == u'-' || c == u'.') || c.unicode() > 127) {
      return false;
    }
  }
  // A digit may follow but not lead, so "1ab:x" is a file name.
  return target.at(0).isLetter();
}

}  // namespace

ShellOpenHandler SetShellOpenHandler(ShellOpenHandler handler) {
  return gShellOpenHandler.Install(std::move(handler));
}

QUrl ShellTargetUrl(const QString& target) {
  if (HasScheme(target)) {
    return QUrl(target);
  }
  QString path = target;
  path.replace(u'\\', u'/');
  return QUrl::fromLocalFile(QDir::current().absoluteFilePath(path));
}

bool ShellOpen(const QString& target) {
  const ShellOpenHandler handler = gShellOpenHandler.Current();
  const QUrl url = ShellTargetUrl(target);
  return handler ? handler(url) : DefaultOpen(url);
}

}  // namespace platform
