// The memory the program frees stays in the process.
#include "db/ProcessMemory.h"

#include <malloc.h>

void KeepFreedMemoryInProcess()
{
    // Free memory at the top of a heap goes back only past 64 MB, and blocks of up to 4 MB come
    // from the heap, not from a mapping of their own that is unmapped when freed. Fixed values
    // also keep glibc from moving the second bound by itself.
    mallopt(M_TRIM_THRESHOLD, 64 << 20);
    mallopt(M_MMAP_THRESHOLD, 4 << 20);
}
