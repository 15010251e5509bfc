#pragma once

namespace platform {

// The C library's allocator keeps memory it gets back for reuse, up to a bound, instead of
// returning it to the system at once. A software GL renderer allocates and frees megabytes for
// every frame; returned each time, they come back as fresh pages whose faults can cost more than
// the drawing itself. Call once at program start, before the first frame. At most
// `kKeptFreeBytes` of freed memory stays with the process.
void KeepFreedMemoryForReuse();

// Blocks below this size come from the heap, where freed ones are reused, not from their own
// mapping, which goes back to the system when freed.
inline constexpr int kOwnMappingBytes = 4 << 20;
// Freed memory at the heap's top stays with the process up to this size.
inline constexpr int kKeptFreeBytes = 64 << 20;

}  // namespace platform
