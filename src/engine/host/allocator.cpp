#include "engine/host/allocator.h"

#include <cstdlib>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace engine::allocator {

void KeepLargeBlocksApart()
{
#ifdef __GLIBC__
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
    // Without this slack, the software renderer's memory is returned and fetched again each frame.
    mallopt(M_TRIM_THRESHOLD, 16 << 20);
#endif
}

void ReturnUnusedMemory()
{
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

}  // namespace engine::allocator
