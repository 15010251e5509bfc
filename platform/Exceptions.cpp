#include "platform/Exceptions.h"

#include "platform/PathNames.h"

#include <cerrno>

namespace platform {

// mUtf8 is made from mMessage, not from the parameter, which is already moved from; mMessage must
// therefore stay declared first. Keeping the UTF-8 copy lets what() return a pointer that lasts as
// long as the exception.
Exception::Exception(QString message)
    : mMessage(std::move(message)), mUtf8(mMessage.toUtf8().toStdString()) {}

EInOutError::EInOutError(int errorCode, QString message, QString reason)
    : Exception(std::move(message)), mErrorCode(errorCode), mReason(std::move(reason)) {}

ERangeError::ERangeError() : Exception(QString::fromUtf8(messages::kRangeError)) {}

EIntOverflow::EIntOverflow() : Exception(QString::fromUtf8(messages::kIntOverflow)) {}

EOutOfMemory::EOutOfMemory() : Exception(QString::fromUtf8(messages::kOutOfMemory)) {}

namespace {

EInOutError Known(int code, const char* message) {
  return EInOutError(code, QString::fromUtf8(message));
}

}  // namespace

EInOutError InOutErrorFromErrno(int errnoValue) {
  switch (errnoValue) {
    // ENOENT does not tell a missing file from a missing folder, so both get this code.
    case ENOENT:
      return Known(ioerror::kFileNotFound, messages::kFileNotFound);
    case ENOTDIR:
      return Known(ioerror::kPathNotFound, messages::kPathNotFound);
    case EACCES:
    case EPERM:
    case EISDIR:
    case ETXTBSY:
      return Known(ioerror::kAccessDenied, messages::kAccessDenied);
    case EROFS:
      return Known(ioerror::kWriteProtected, messages::kWriteProtected);
    case ENOSPC:
    case EDQUOT:
      return Known(ioerror::kDiskFull, messages::kDiskFull);
    case EFBIG:
      return Known(ioerror::kFileTooLarge, messages::kFileTooLarge);
    case ENAMETOOLONG:
      return Known(ioerror::kNameTooLong, messages::kNameTooLong);
    case ELOOP:
      return Known(ioerror::kNameNotResolved, messages::kNameNotResolved);
    case EMFILE:
    case ENFILE:
      return Known(ioerror::kTooManyOpenFiles, messages::kTooManyOpenFiles);
    default:
      return EInOutError(errnoValue, QString::fromUtf8(messages::kIoErrorFmt).arg(errnoValue));
  }
}

EInOutError FileError(int errnoValue, const std::string& path) {
  const EInOutError reason = InOutErrorFromErrno(errnoValue);
  return EInOutError(
      reason.ErrorCode(),
      QString::fromUtf8(messages::kFileErrorFmt).arg(reason.Message(), PathText(path)),
      reason.Message());
}

}  // namespace platform
