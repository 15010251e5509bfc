#include "platform/Exceptions.h"

#include <cerrno>

namespace platform {

Exception::Exception(QString message)
    : mMessage(std::move(message)), mUtf8(mMessage.toUtf8().toStdString()) {}

EInOutError::EInOutError(int errorCode, QString message)
    : Exception(std::move(message)), mErrorCode(errorCode) {}

ERangeError::ERangeError() : Exception(QString::fromUtf8(messages::kRangeError)) {}

EIntOverflow::EIntOverflow() : Exception(QString::fromUtf8(messages::kIntOverflow)) {}

EOutOfMemory::EOutOfMemory() : Exception(QString::fromUtf8(messages::kOutOfMemory)) {}

EInOutError InOutErrorFromErrno(int errnoValue) {
  switch (errnoValue) {
    case ENOENT:
      return EInOutError(ioerror::kFileNotFound, QString::fromUtf8(messages::kFileNotFound));
    case ENOTDIR:
      return EInOutError(ioerror::kPathNotFound, QString::fromUtf8(messages::kPathNotFound));
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
      return EInOutError(ioerror::kAccessDenied, QString::fromUtf8(messages::kAccessDenied));
    case ENOSPC:
      return EInOutError(ioerror::kDiskFull, QString::fromUtf8(messages::kDiskFull));
    default:
      return EInOutError(errnoValue, QString::fromUtf8(messages::kIoErrorFmt).arg(errnoValue));
  }
}

}  // namespace platform
