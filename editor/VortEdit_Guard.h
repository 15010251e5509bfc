#pragma once

#include "platform/ErrorReport.h"

#include <exception>

namespace guarddetail {
inline int gOpenReports = 0;
}

// True while an error report of RunGuarded is on screen.
inline bool ErrorReportOpen() { return guarddetail::gOpenReports > 0; }

// Runs one handler at the event-loop boundary: an error it raises is shown in the default error
// report and the program goes on. Errors never unwind through Qt's own frames.
template <class Handler>
void RunGuarded(Handler&& handler) noexcept {
  try {
    handler();
  } catch (...) {
    ++guarddetail::gOpenReports;
    try {
      platform::ReportException(std::current_exception());
    } catch (...) {
      // A report that fails itself has nowhere left to go.
    }
    --guarddetail::gOpenReports;
  }
}
