#pragma once

// Qt's own texts (the standard buttons of message boxes, the file dialogs) in a program's
// language: Qt's German translations for German, Qt's own English for English.

#include "platform/Language.h"

namespace platform {

// Installs or removes Qt's German translations; a translation file that is missing leaves Qt's
// texts English. Needs the application object.
void UseQtTranslations(TLanguage language);

}  // namespace platform
