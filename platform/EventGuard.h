#pragma once

// The event-loop boundary of both programs: an error that leaves a handler goes to the default
// error report and no further, as an exception must never unwind through Qt's own frames.

#include <exception>

namespace platform {

// True while a report of RunGuarded is on screen.
bool ErrorReportOpen();

// Shows `error` in the default error report; a report that fails itself is dropped.
void ReportGuarded(const std::exception_ptr& error) noexcept;

// Runs one handler; an error it raises is reported and the program goes on.
template <class Handler>
void RunGuarded(Handler&& handler) noexcept {
  try {
    handler();
  } catch (...) {
    ReportGuarded(std::current_exception());
  }
}

}  // namespace platform
