#include "render/JpegErrors.h"

namespace render {
namespace {

[[noreturn]] void ErrorExit(j_common_ptr info) {
  auto* manager = reinterpret_cast<JpegErrorManager*>(info->err);
  manager->library.format_message(info, manager->message);
  std::longjmp(manager->jump, 1);
}

void OutputMessage(j_common_ptr) {}

}  // namespace

void InstallJpegErrors(jpeg_common_struct& info, JpegErrorManager& manager) {
  info.err = jpeg_std_error(&manager.library);
  manager.library.error_exit = ErrorExit;
  manager.library.output_message = OutputMessage;
  manager.message[0] = '\0';
}

}  // namespace render
