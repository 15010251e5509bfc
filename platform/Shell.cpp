/*
 * Turns a target string into a URL and passes it to the installed handler, or to a detached
 * xdg-open when that handler is empty. The scheme test decides between parsing the target as an
 * address and resolving it as a local path.
 */
#include "platform/Shell.h"

#include "platform/ReplaceableHandler.h"

#include <QDir>
#include <QProcess>

namespace platform {
namespace {

TReplaceableHandler<ShellOpenHandler> gShellOpenHandler;

bool DefaultOpen(const QUrl& url) {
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
