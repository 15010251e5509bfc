#pragma once

// libjpeg reports fatal errors through error_exit, which must not return. Ours records the
// library's message and long-jumps back to a setjmp in a small function that owns no object with
// a destructor; that function returns the failure and C++ code raises it from there.

#include <csetjmp>
#include <cstddef>
#include <cstdint>
#include <cstdio>

#include <jpeglib.h>

namespace render {

struct JpegErrorManager {
  jpeg_error_mgr library;
  std::jmp_buf jump;
  char message[JMSG_LENGTH_MAX];
};

// Points `info`'s error handling at `manager`; warnings (corrupt data the library mends) are not
// errors and are dropped.
void InstallJpegErrors(jpeg_common_struct& info, JpegErrorManager& manager);

// Ends decoding with the error "more than N scans" once a file has more scans than
// limits::kMaxJpegScans, through the library's progress monitor, as its own command-line tools
// bound them. Needs InstallJpegErrors first; `monitor` must live as long as `info`.
void LimitJpegScans(jpeg_decompress_struct& info, jpeg_progress_mgr& monitor);

// Whether `scanBytes` of data after the header can hold the scans of a width x height picture
// (limits::kMaxJpegPixelsPerScanByte). A file cut near its end still can: the decoder fills in
// what is missing, as it always has.
bool JpegDataCanHoldFrame(std::size_t scanBytes, std::uint32_t width, std::uint32_t height);

}  // namespace render
