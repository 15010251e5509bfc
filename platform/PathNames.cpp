/*
 * Converts paths through QFile both ways, so names follow the encoding Qt uses for files.
 */
#include "platform/PathNames.h"

#include <QFile>

namespace platform {

std::string PathBytes(const QString& path) { return QFile::encodeName(path).toStdString(); }

QString PathText(std::string_view path) {
  return QFile::decodeName(QByteArray(path.data(), static_cast<qsizetype>(path.size())));
}

}  // namespace platform
