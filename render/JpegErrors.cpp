/*
 * Turns libjpeg's fatal errors, and files with too many scans, into a message in JpegErrorManager
 * and a long jump to the caller's setjmp.
 */
#include "render/JpegErrors.h"

#include "platform/InputLimits.h"

namespace render {
namespace {

[[noreturn]] void ErrorExit(j_common_ptr info) {
  // `library` is the manager's first member, so the address libjpeg holds in `err` is also the
  // manager's own.
  auto* manager = reinterpret_cast<JpegErrorManager*>(info->err);
  manager->library.format_message(info, manager->message);
  std::longjmp(manager->jump, 1);
}

void OutputMessage(j_common_ptr) {}

void CheckScans(j_common_ptr info) {
  // Only a decompressor has input_scan_number, so the cast below depends on this test.
  if (!info->is_decompressor) {
    return;
  }
  const int scan = reinterpret_cast<j_decompress_ptr>(info)->input_scan_number;
  if (scan > platform::limits::kMaxJpegScans) {
    auto* manager = reinterpret_cast<JpegErrorManager*>(info->err);
    std::snprintf(manager->message, sizeof manager->message, "more than %d scans",
                  platform::limits::kMaxJpegScans);
    std::longjmp(manager->jump, 1);
  }
}

}  // namespace

void InstallJpegErrors(jpeg_common_struct& info, JpegErrorManager& manager) {
  info.err = jpeg_std_error(&manager.library);
  manager.library.error_exit = ErrorExit;
  manager.library.output_message = OutputMessage;
  manager.message[0] = '\0';
}

void LimitJpegScans(jpeg_decompress_struct& info, jpeg_progress_mgr& monitor) {
  monitor = jpeg_progress_mgr{};
  monitor.progress_monitor = CheckScans;
  info.progress = &monitor;
}

bool JpegDataCanHoldFrame(std::size_t scanBytes, std::uint32_t width, std::uint32_t height) {
  // Both products are taken in 64 bits: in 32 bits 65536 x 65536 would wrap to 0.
  return std::uint64_t{scanBytes} * platform::limits::kMaxJpegPixelsPerScanByte >=
         std::uint64_t{width} * height;
}

}  // namespace render
