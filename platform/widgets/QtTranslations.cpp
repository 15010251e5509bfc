#include "platform/widgets/QtTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QTranslator>

namespace platform {

void UseQtTranslations(TLanguage language) {
  // One translator for the application, made when German is first asked for; it goes with the
  // application.
  static QPointer<QTranslator> german;
  static bool installed = false;
  QCoreApplication* const application = QCoreApplication::instance();
  if (application == nullptr) {
    return;
  }
  if (!german) {
    german = new QTranslator(application);
    installed = false;
    // An empty translator when the file is missing: Qt's texts stay English.
    (void)german->load(QLocale(QLocale::German), QStringLiteral("qt"), QStringLiteral("_"),
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath));
  }
  const bool wanted = language == TLanguage::German && !german->isEmpty();
  if (wanted != installed) {
    installed = wanted ? QCoreApplication::installTranslator(german)
                       : !QCoreApplication::removeTranslator(german);
  }
}

}  // namespace platform
