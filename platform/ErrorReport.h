#pragma once

#include "platform/MessageBox.h"

#include <QString>

#include <exception>
#include <string>

namespace platform {

// The application's default error report: the programs catch every exception at the event-loop
// boundary (event handlers, timers, frames), show its message in a box and go on.
// Returns the message that was shown.
QString ReportException(const std::exception_ptr& error);

// Message text of an exception as the report shows it.
QString ExceptionMessage(const std::exception_ptr& error);

// The report of an error that costs only the file it concerns, one asset of a folder: "File
// skipped - FILE: REASON" in a plain box; the caller goes on with the next file.
void ReportSkippedFile(const std::string& path, const std::exception_ptr& error);
// That report's box, to be shown later.
MessageRequest SkippedFileReport(const std::string& path, const std::exception_ptr& error);

// Caption of the report's box (the program's title); empty until a program sets it.
void SetErrorReportCaption(const QString& caption);

}  // namespace platform
