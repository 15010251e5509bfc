#include "platform/Allocator.h"

#include <cstdlib>  // tells which C library this is

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace platform {

void KeepFreedMemoryForReuse() {
#if defined(__GLIBC__)
  // Blocks below this size come from the heap, where freed ones are reused, not from their own
  // mapping, which goes back to the system when freed.
  constexpr int kOwnMappingBytes = 4 << 20;
  // Freed memory at the heap's top stays with the process up to this size.
  constexpr int kKeptFreeBytes = 64 << 20;
  // Setting either fixes both: glibc stops adapting them on its own.
  mallopt(M_MMAP_THRESHOLD, kOwnMappingBytes);
  mallopt(M_TRIM_THRESHOLD, kKeptFreeBytes);
#endif
}

void ReturnFreedMemory() {
#if defined(__GLIBC__)
  malloc_trim(0);
#endif
}

}  // namespace platform
