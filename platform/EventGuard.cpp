#include "platform/EventGuard.h"

#include "platform/ErrorReport.h"

namespace platform {

namespace {
// Reports open at once: a report's box runs an event loop in which another report may open.
int gOpenReports = 0;
}  // namespace

bool ErrorReportOpen() { return gOpenReports > 0; }

void ReportGuarded(const std::exception_ptr& error) noexcept {
  ++gOpenReports;
  try {
    ReportException(error);
  } catch (...) {
    // A report that fails itself has nowhere left to go.
  }
  --gOpenReports;
}

}  // namespace platform
