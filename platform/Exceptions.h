#pragma once

#include <QString>

#include <exception>
#include <string>

namespace platform {

// Base of every error the programs raise. Carries one message; the default error report shows it.
class Exception : public std::exception {
 public:
  explicit Exception(QString message);

  const QString& Message() const noexcept { return mMessage; }
  // UTF-8 form of the message, for logs and the command line.
  const char* what() const noexcept override { return mUtf8.c_str(); }

 private:
  QString mMessage;
  std::string mUtf8;
};

// File errors of the platform's file routines ("Datei nicht gefunden", ...).
class EInOutError : public Exception {
 public:
  EInOutError(int errorCode, QString message, QString reason = {});
  int ErrorCode() const noexcept { return mErrorCode; }
  // The platform's reason alone, without the file a FileError names ("Zugriff verweigert").
  const QString& Reason() const noexcept { return mReason.isEmpty() ? Message() : mReason; }

 private:
  int mErrorCode;
  QString mReason;
};

// Text that does not convert to a number or a boolean.
class EConvertError : public Exception {
 public:
  using Exception::Exception;
};

// A value outside the range an operation accepts.
class ERangeError : public Exception {
 public:
  ERangeError();
};

// Arithmetic overflow of a checked integer operation.
class EIntOverflow : public Exception {
 public:
  EIntOverflow();
};

// Memory that cannot be had (an image or a model too large for memory).
class EOutOfMemory : public Exception {
 public:
  EOutOfMemory();
};

// The platform's messages, as a German Windows shows them.
namespace messages {
inline constexpr const char* kFileNotFound = "Datei nicht gefunden";
inline constexpr const char* kPathNotFound = "Pfad nicht gefunden";
inline constexpr const char* kAccessDenied = "Zugriff verweigert";
inline constexpr const char* kInvalidNumericInput = "Ungültige numerische Eingabe";
inline constexpr const char* kInvalidBoolean = "'%1' ist kein gültiger boolescher Wert";
inline constexpr const char* kInvalidInteger = "'%1' ist kein gültiger Integerwert";
inline constexpr const char* kRangeError = "Fehler bei Bereichsprüfung";
inline constexpr const char* kIntOverflow = "Integer-Überlauf";
inline constexpr const char* kOutOfMemory = "Zu wenig Arbeitsspeicher";
inline constexpr const char* kDiskFull = "Disk voll";
inline constexpr const char* kFileTooLarge = "Datei zu groß";
inline constexpr const char* kNameTooLong = "Dateiname zu lang";
inline constexpr const char* kWriteProtected = "Medium ist schreibgeschützt";
inline constexpr const char* kNameNotResolved = "Dateiname kann nicht aufgelöst werden";
inline constexpr const char* kTooManyOpenFiles = "Zu viele geöffnete Dateien";
inline constexpr const char* kLineTooLong = "Zeile zu lang";
inline constexpr const char* kIoErrorFmt = "E/A-Fehler %1";
// A file error: the reason, then the file it concerns.
inline constexpr const char* kFileErrorFmt = "%1: %2";
}  // namespace messages

// Windows error codes the input/output error carries.
namespace ioerror {
inline constexpr int kFileNotFound = 2;
inline constexpr int kPathNotFound = 3;
inline constexpr int kTooManyOpenFiles = 4;
inline constexpr int kLineTooLong = 8;  // the platform's "not enough memory"
inline constexpr int kAccessDenied = 5;
inline constexpr int kWriteProtected = 19;
inline constexpr int kDiskFull = 112;
inline constexpr int kReadBeyondEnd = 100;
inline constexpr int kNameTooLong = 206;
inline constexpr int kFileTooLarge = 223;
inline constexpr int kNameNotResolved = 1921;
}  // namespace ioerror

// The input/output error for an errno value of a failed system call, with the matching message.
// This is the one mapping from system errors to the platform's codes and messages.
EInOutError InOutErrorFromErrno(int errnoValue);

// The same for a call on one file: the message names the reason and then the file
// ("Zugriff verweigert: /home/anna/maps/arena.vmp").
EInOutError FileError(int errnoValue, const std::string& path);

}  // namespace platform
