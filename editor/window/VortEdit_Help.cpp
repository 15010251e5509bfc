/*
 * Shows an HTML file in a text browser that fills the dialog and handles the clicks on links
 * itself, loading relative and local ones in place and passing the others to the shell.
 */
#include "editor/window/VortEdit_Help.h"

#include "editor/window/VortEdit_Captions.h"
#include "platform/EventGuard.h"
#include "platform/Shell.h"

#include <QFileInfo>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace {
constexpr QSize kStartSize(720, 640);
}  // namespace

THelpWindow::THelpWindow(QWidget* parent, TCaptionTable& captions) : QDialog(parent) {
  setObjectName(QStringLiteral("HelpWindow"));
  setWindowFlag(Qt::WindowMaximizeButtonHint);
  resize(kStartSize);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  Browser = new QTextBrowser(this);
  Browser->setObjectName(QStringLiteral("HelpBrowser"));
  // Links inside the manual move within it; an address outside goes to the desktop.
  Browser->setOpenLinks(false);
  connect(Browser, &QTextBrowser::anchorClicked, this, [this](const QUrl& link) {
    platform::RunGuarded([&] {
      if (link.isRelative() || link.isLocalFile()) {
        Browser->setSource(Browser->source().resolved(link));
      } else {
        platform::ShellOpen(link.toString());
      }
    });
  });
  layout->addWidget(Browser);
  captions.Follow(this, [this](platform::TLanguage language) {
    setWindowTitle(platform::TText{"VortEdit - Anleitung", "VortEdit - Manual"}.In(language));
  });
}

void THelpWindow::ShowManual(const QString& file) {
  // The absolute path gives the page's relative links a full base, whatever the working directory
  // is.
  Browser->setSource(QUrl::fromLocalFile(QFileInfo(file).absoluteFilePath()));
  show();
  raise();
  activateWindow();
}
