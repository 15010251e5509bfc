#pragma once

namespace platform {

// The C library's allocator keeps memory it gets back for reuse, up to a bound, instead of
// returning it to the system at once. A software GL renderer allocates and frees megabytes for
// every frame; returned each time, they come back as fresh pages whose faults can cost more than
// the drawing itself. Call once at program start, before the first frame. At most 64 MB of freed
// memory stays at the heap's top; freed blocks below live ones stay too, whatever their size.
void KeepFreedMemoryForReuse();

// Gives the pages of every freed block back to the system, at the heap's top and between live
// blocks alike, in every arena. For a moment when nothing is drawn: the frames after it fault in
// again what they use.
void ReturnFreedMemory();

}  // namespace platform
