#pragma once

/// Keeps the GNU allocator from hoarding memory. Elsewhere these do nothing.
namespace engine::allocator {

/// Left alone, it comes to keep even whole pictures in its heap, where they leave lasting holes.
void KeepLargeBlocksApart();
/// Gives the system back the holes in the heap.
void ReturnUnusedMemory();

}  // namespace engine::allocator
