#include "platform/ErrorReport.h"

#include "platform/Exceptions.h"
#include "platform/MessageBox.h"

#include <new>

namespace platform {
namespace {
QString gCaption;
}

void SetErrorReportCaption(const QString& caption) { gCaption = caption; }

// Rethrowing recovers the type, so `error` must not be null. Exception derives from std::exception
// and has to be caught before it.
QString ExceptionMessage(const std::exception_ptr& error) {
  try {
    std::rethrow_exception(error);
  } catch (const Exception& e) {
    return e.Message();
  } catch (const std::bad_alloc&) {
    return QString::fromUtf8(messages::kOutOfMemory);
  } catch (const std::exception& e) {
    return QString::fromUtf8(e.what());
  } catch (...) {
    return QStringLiteral("Unbekannter Fehler");
  }
}

QString ReportException(const std::exception_ptr& error) {
  QString message = ExceptionMessage(error);
  ShowMessageBox(MessageRequest{message, gCaption, MessageButtons::Ok, MessageIcon::Error});
  return message;
}

void ReportSkippedFile(const std::string& path, const std::exception_ptr& error) {
  ShowMessageBox(SkippedFileReport(path, error));
}

MessageRequest SkippedFileReport(const std::string& path, const std::exception_ptr& error) {
  return MessageRequest{
      QStringLiteral("File skipped - %1: %2")
          .arg(QString::fromUtf8(path.data(), static_cast<qsizetype>(path.size())),
               ExceptionMessage(error)),
      QString(), MessageButtons::Ok, MessageIcon::None};
}

}  // namespace platform
